/*
 * Runs step scenes in a headless game and checks what comes out: scene changes, loops, events,
 * errors and calls to the host. kitchen() builds a small package of stub layers, recordFor()
 * writes the launch record that names one of its scenes, and Kitchen launches that record and
 * opens the running game to the tests. The tests then press the back key, tap or call Game, and
 * let time pass where a scene change has to run its course.
 */
#include "nibbleton/services/step_scene.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "drive/headless_game.h"
#include "engine/audio/audio.h"
#include "framework/app.h"
#include "nibbleton/package.h"
#include "nibbleton/services/button_layer_base.h"
#include "nibbleton/services/chains.h"

namespace nibbleton {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

struct EmptyLayer : StepLayer {};

// Leaves a loop sounding, so that a test can tell whether going out of the scene silences it.
struct HummingLayer : StepLayer {
  void onRender() override { playLoop(Loop{fx::button.id}); }
};

// Fails while its scene is being built. The message must turn up among the game's errors, and the
// scene must still be there to leave.
struct BrokenLayer : StepLayer {
  void onRender() override { throw std::runtime_error("the oven is cold"); }
};

// Keeps the record that it was constructed with, so that party() can compare it with the expected
// one.
struct PartyLayer : StepLayer {
  explicit PartyLayer(const FinaleRecord& given) : given(given) {}
  FinaleRecord given;
};

/// The package's services under a few empty scenes, with its real resources and loading scene.
zq::Package kitchen() {
  SceneTable table;
  table.setLoadingScene(allScenes().loadingScene());
  // Some tags are capitalised here while the tests ask for "knead" and "select", and one asks for
  // "Happyending": scene names have to match whatever their case.
  table.addChain({Food::bread, Tune::jelly},
                 {{.tag = "Knead", .main = layer<HummingLayer>(), .firstTime = flag::hotFirst},
                  {.tag = "rise", .main = layer<EmptyLayer>(), .bannerCheck = true},
                  {.tag = "bake", .main = layer<BrokenLayer>()}});
  table.add({.tag = "Select", .main = layer<EmptyLayer>()});
  table.add({.tag = "happyending", .main = layer<PartyLayer, FinaleRecord>()});
  table.add({.tag = "quick", .main = layer<EmptyLayer>(), .bare = true});
  return {"kitchen", makePackage(table).start};
}

// Without params the record carries a JSON null in their place, not an empty object.
json recordFor(const std::string& scene, const json& params = {}) {
  return {{"ident", "kitchen"},
          {"type", 0},
          {"subpkgPath", "res/subModules/nibbleton"},
          {"subsoundPath", "res/subModules/nibbleton/res/i18n"},
          {"scene", scene},
          {"params", params}};
}

struct Kitchen : drive::HeadlessGame {
  explicit Kitchen(const json& record, engine::Size size = engine::kDesignSize,
                   zq::Platform platform = zq::Platform::android)
      : Kitchen(record.dump(), size, platform) {}
  // Takes the launch record as text, for records nested so deep that a json value could not be
  // dumped into it.
  explicit Kitchen(const std::string& launch, engine::Size size = engine::kDesignSize,
                   zq::Platform platform = zq::Platform::android)
      : HeadlessGame({.launch = launch, .size = size, .platform = platform, .packages = {kitchen()}}) {}

  Game& game() { return gameOf(sceneRoot()); }
  // The cast is to a reference, so a main layer of another type throws std::bad_cast instead of
  // being misread.
  const FinaleRecord& party() { return dynamic_cast<PartyLayer&>(*sceneRoot().find("main")).given; }
  int calls(const char* name) { return int(std::ranges::count(hostCalls(), name)); }
};

TEST(StepScene, BackLeadsThroughLoadingToTheChooserThenOutAndInAgainAfresh) {
  Kitchen run(recordFor("knead"));
  run.app().gamePlayTime() = 100;
  // Changed here so that the second launch can show that it starts from fresh data, where this
  // reads true again.
  run.game().data().pizzaCuttingIsNeedGuide = false;
  EXPECT_EQ(run.events().count("music"), 1);
  EXPECT_THAT(run.loopsSounding(), ElementsAre(fx::button.id));

  run.back();
  EXPECT_EQ(run.sceneRoot().name(), "LoadingScene");
  EXPECT_EQ(run.game().data().sceneId, Food::bread);
  run.back();  // An impatient child must not fall through the chooser.
  ASSERT_TRUE(run.waitForScene("select"));
  run.wait(1);
  EXPECT_THAT(run.loopsSounding(), IsEmpty());
  EXPECT_EQ(run.app().gamePlayTime(), 99);
  EXPECT_EQ(run.calls("removeSplashView"), 1);
  EXPECT_THAT(run.events().values("status"), ElementsAre("2"));

  // Music is started just before leaving, so that the check below shows that the end of the game
  // stops it.
  run.game().sounds().playChainMusic(Tune::intro);
  run.back();
  EXPECT_TRUE(run.hasEnded());
  EXPECT_FALSE(run.engine().audio().music());

  run.launch(recordFor("knead"));
  ASSERT_TRUE(run.waitForScene("knead"));
  EXPECT_TRUE(run.game().data().pizzaCuttingIsNeedGuide);
  // The events run on over both launches: the first gave "2", and going out and in again adds "10"
  // and "2". The flag for the first time in "Knead" comes once although the scene is entered
  // twice.
  EXPECT_THAT(run.events().values("status"), ElementsAre("2", "10", "2"));
  EXPECT_THAT(run.events().values("flag"), ElementsAre("hotFirst"));
  EXPECT_THAT(run.errors(), IsEmpty());
}

TEST(StepScene, TheBackButtonIsInTheCornerOfEveryScreenAndHeedsItsSwitch) {
  for (const engine::Size size : {engine::Size{960, 540}, {1024, 768}, {1260, 540}}) {
    Kitchen run(recordFor("rise"), size);
    // The corner lies 60 from the left and 60 below the top. It is worked out from the running
    // screen because the three sizes differ in shape.
    const engine::Vec2 corner{60, run.engine().screen().height - 60};
    run.game().data().backBtnTouch = false;
    run.tap(corner);
    // A change that began in spite of the switch would have shown itself by the end of this wait.
    run.wait(1.5);
    EXPECT_EQ(run.scene(), "rise");
    run.game().data().backBtnTouch = true;
    run.tap(corner);
    EXPECT_TRUE(run.waitForScene("select"));
    EXPECT_THAT(run.errors(), IsEmpty());
  }
}

TEST(StepScene, AStepThatFailsToBuildStillHasItsWayOut) {
  Kitchen run(recordFor("bake"));
  EXPECT_THAT(run.errors(), ElementsAre(testing::HasSubstr("the oven is cold")));
  run.tap(run.sceneRoot().find("btnBack")->worldPosition());
  EXPECT_TRUE(run.waitForScene("select"));
}

TEST(StepScene, ABareSceneHasNoButtonAndNoBackKey) {
  Kitchen run(recordFor("quick"));
  run.back();
  EXPECT_EQ(run.scene(), "quick");
  EXPECT_EQ(run.sceneRoot().find("btnBack"), nullptr);
}

TEST(StepScene, TheMainLayerGetsItsRecordFromOutsideFromTheStepBeforeOrByDefault) {
  // The unusable "data" must not spoil the rest: sceneID 5 alone still gives the doughnut's
  // record.
  Kitchen run(recordFor("happyending", {{"sceneID", 5}, {"data", "junk"}}));
  EXPECT_EQ(run.party(), FinaleRecord::of(Food::doughnut));

  JellyData eaten;
  eaten.feedEndId[3] = {6, 6, 1};
  run.game().enterFinale(after<"jellyfeed">, eaten);
  run.game().enterFinale(after<"breadbutter">, BreadData{});  // Refused: a change is under way.
  // This too comes while the first change is under way, so the record that arrives must still be
  // the one made from `eaten`.
  run.game().enterSelect();
  run.wait(1.1);
  EXPECT_EQ(run.party(), FinaleRecord{eaten});

  run.game().enterScene("Happyending");
  run.tick();
  EXPECT_EQ(run.party(), FinaleRecord{});
  // The layer was registered to take a FinaleRecord, so handing it bare JellyData is an error in
  // the call and throws.
  EXPECT_THROW(run.game().enterScene("happyending", eaten), std::logic_error);
}

TEST(StepScene, ParamsNestedTooDeepLoseOnlyWhatLiesTooDeep) {
  constexpr int kTooDeep = 100'000;  // Past what any copy, comparison or dump that recurses survives.
  const std::string params =
      R"({"sceneID": 3, "deep": )" + std::string(kTooDeep, '[') + std::string(kTooDeep, ']') + "}";
  // As an object in the record, and as text that the record holds.
  for (const std::string& given : {params, json(params).dump()}) {
    // Cut to 30 characters, or a failure would print some 200,000 brackets.
    SCOPED_TRACE(given.substr(0, 30));
    std::string launch = recordFor("happyending", {{"sceneID", 3}}).dump();
    launch.replace(launch.find(R"({"sceneID":3})"), 13, given);
    Kitchen run(launch);
    EXPECT_EQ(run.scene(), "happyending");
    EXPECT_EQ(run.party(), FinaleRecord::of(Food::cake));
  }

  // The host's event has its own record read anew: params that it nests too deep are dropped whole.
  Kitchen run(recordFor("happyending", {{"sceneID", 3}}));
  json again = recordFor("happyending");
  // The parsed value is moved into the record and the record is moved on, because copying
  // something this deep would recurse.
  again["params"] = json::parse(params);
  run.launch(std::move(again));
  run.wait(1);
  EXPECT_EQ(run.scene(), "happyending");
  EXPECT_EQ(run.party(), FinaleRecord{});
}

TEST(StepScene, OnlyALargeScreenKeepsTheBanner) {
  struct Case {
    zq::Platform platform;
    engine::Size size;
    bool stays;
  };
  using enum zq::Platform;
  // On android the height decides, with 639 too low and 640 enough. An iPad keeps the banner even
  // at 540, while the iPhone and the desktop lose it at 768. Losing it means exactly one
  // "removeAd" call to the host.
  for (const Case& row :
       {Case{android, {960, 639}, false}, Case{android, {960, 640}, true}, Case{iPhone, {1024, 768}, false},
        Case{iPad, {960, 540}, true}, Case{desktop, {1024, 768}, false}}) {
    Kitchen run(recordFor("rise"), row.size, row.platform);
    EXPECT_EQ(run.calls("removeAd"), row.stays ? 0 : 1) << int(row.platform) << " " << row.size.height;
  }
}

}  // namespace
}  // namespace nibbleton
