/*
 * Plays whole courses through a headless game, from the launch record to the host being told that
 * one is completed. A course is started with an entrance table in JSON, which decides whether the
 * player lands on the page of stages or directly in a stage. Entering a stage plays an interlude
 * that holds the global touch lock, so most tests wait for that lock to open before they tap.
 * Results are read from the node tree, the event log with its times, and the calls the host
 * received.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/headless_game.h"
#include "engine/audio/audio.h"
#include "engine/render/label.h"
#include "framework/app.h"
#include "framework/course.h"

namespace shell {
namespace {

using engine::Node;
using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Slack for comparing times: the game moves in whole ticks, so an event may be seen a frame or two
// late.
constexpr double kFrames = 2.5 * engine::kTick;
constexpr const char* kAllOpen = R"({"type": [1, 2, 3, 4, 5, 6], "unlock": 6})";

// The entrance is pasted in as raw JSON, so it must be a complete value. Any launch text already
// in the setup is overwritten; its other fields, such as size or seed, are kept.
drive::Setup courseSetup(const std::string& entrance, drive::Setup setup) {
  setup.launch =
      R"({"ident": "testcourse", "packageType": "2", "scene": "stage", "entrance": )" + entrance + "}";
  return setup;
}

class Course : public drive::HeadlessGame {
 public:
  explicit Course(const std::string& entrance = "{}", const drive::Setup& setup = {})
      : HeadlessGame(courseSetup(entrance, setup)) {}
  // Each course doubles as a check that nothing went wrong unnoticed: errors left at its end fail
  // the test.
  ~Course() override { EXPECT_THAT(errors(), IsEmpty()); }

  std::string getVersionName() const override { return version; }
  double soundDuration(std::string_view path, double fallback) override {
    return voiceLength.value_or(HeadlessGame::soundDuration(path, fallback));
  }

  Node& node(std::string_view name) { return *engine::Ref(sceneRoot().find(name)); }
  void tapOn(std::string_view name) { tap(node(name).worldPosition()); }
  bool locked() { return app().locks().globalTouchLock; }
  /// The stage that runs, as its scene shows it.
  std::string stage() { return static_cast<engine::Label&>(node("answer")).text(); }
  // The cast throws if the running scene belongs to a game that is not a course, so call this
  // while a course scene is up.
  zq::CourseTools& tools() {
    return dynamic_cast<zq::CourseGame&>(zq::sceneOf(sceneRoot()).game()).toolsMain();
  }
  // The scene must come first, because the lock may still be open before the interlude starts. A
  // failed assertion leaves just this helper, and the calling test goes on.
  void waitOutInterlude() {
    ASSERT_TRUE(waitForScene("stage"));
    ASSERT_TRUE(waitUntil([this] { return !locked(); }));
  }
  // Compares whole texts throughout the tree and does not ask whether a label is visible.
  bool shows(std::string_view text) {
    bool found = false;
    sceneRoot().forEachInTree([&](Node& node) {
      if (auto* label = dynamic_cast<engine::Label*>(&node)) found |= label->text() == text;
    });
    return found;
  }

  // The overrides read these two when the game asks, so a test sets them after construction.
  // During the base constructor the overrides are not in force yet.
  std::string version = "1.0.0";
  std::optional<double> voiceLength;
};

TEST(CourseRoad, AStageIsEnteredAndLeftAndThePageStillTakesTouches) {
  Course course(kAllOpen);
  course.wait(3);
  EXPECT_EQ(course.engine().audio().music(), "music/bgm0103.mp3");
  EXPECT_THAT(course.events().values("status"), ElementsAre("2"));

  // The second round is the point: it needs the page to accept a tap after a stage has been left.
  for (const std::string stage : {"2", "4"}) {
    course.tapOn("stage" + stage);
    course.waitOutInterlude();
    EXPECT_EQ(course.stage(), stage);
    EXPECT_FALSE(course.engine().audio().music());
    course.tapOn("btnBack");
    ASSERT_TRUE(course.waitForScene("select"));
  }
  // Leaving stages by the back button does not count as completing the course.
  EXPECT_THAT(course.hostCalls(), testing::Not(Contains("gameCompleted testcourse")));

  course.tapOn("btnBack");
  EXPECT_TRUE(course.hasEnded());
}

TEST(CourseRoad, ThePageContinuesAtTheLastOpenStage) {
  // A number of 2 continues at stage 2. In a list the leading trues count, so [true, true, false,
  // true] also gives 2, and a list with none open still gives 1. With 4 open, with 5 leading trues
  // or with 0, the page stays.
  const struct {
    const char* entrance;
    const char* scene;
    const char* stage = nullptr;
  } cases[] = {
      {R"({"unlock": 2, "sceneNames": ["a", "b", "c", "d"]})", "b", "2"},
      {R"({"unlock": [true, true, false, true], "sceneNames": ["a", "b", "c", "d"]})", "stage", "2"},
      {R"({"unlock": [false, false]})", "stage", "1"},
      {R"({"type": null})", "stage", "0"},
      {R"({"unlock": 4})", "select"},
      {R"({"unlock": 0})", "select"},
      {R"({"unlock": null})", "select"},
      {R"({"unlock": [true, true, true, true, true, false]})", "select"},
      {R"({"type": []})", "select"},
  };
  for (const auto& [entrance, scene, stage] : cases) {
    SCOPED_TRACE(entrance);
    Course course(entrance);
    course.wait(1.6);
    ASSERT_EQ(course.scene(), scene);
    // The label is looked up only where a stage is expected, since the page is not a stage.
    EXPECT_TRUE(!stage || course.stage() == stage);
    EXPECT_TRUE(course.events().has("status", "2"));
  }
  // On this platform the course is in a stage straight after construction, while the first test
  // finds the page with the same entrance.
  EXPECT_EQ(Course(kAllOpen, {.platform = zq::Platform::iPad}).scene(), "stage");
}

TEST(CourseRoad, OnlyAFinishedCourseWithANameIsReported) {
  const struct {
    const char* entrance;
    const char* button;
    bool guideFinished;
    bool reported;
  } cases[] = {
      {"{}", "btnSkip", false, true},
      {R"({"umengName": "sums"})", "btnSkip", false, true},  // Reported by its package id all the same.
      {R"({"umengName": null})", "btnSkip", false, false},
      {R"({"type": null, "unlock": []})", "btnSkip", false, false},
      {R"({"type": null, "unlock": []})", "btnBack", true, true},
  };
  for (const auto& [entrance, button, guideFinished, reported] : cases) {
    SCOPED_TRACE(entrance);
    Course course(entrance);
    course.waitOutInterlude();
    // Set by hand in place of playing the guide to its end; it must be in place before the tap,
    // which settles whether to report.
    course.tools().flags().guideModuleFinish = guideFinished;
    course.tapOn(button);
    EXPECT_EQ(course.scene(), "gameplay");
    // The bool counts as 0 or 1, so a reported course must be reported exactly once.
    EXPECT_EQ(std::ranges::count(course.hostCalls(), "gameCompleted testcourse"), reported);
    EXPECT_FALSE(course.locked());
  }
}

TEST(CoursePage, LaysOutItsRow) {
  // Stages stand 210 apart around the middle: four in 960 begin at 480 - 1.5 x 210 = 165, five in
  // 1260 at 630 - 2 x 210 = 210. Five in 960 would begin at 60, so the row starts at 120 instead
  // and runs out to the right.
  const struct {
    const char* type;
    engine::Size size;
    double firstX;
  } cases[] = {{"[1]", {1260, 540}, 630},
               {"[1, 2, 3, 4]", {960, 720}, 165},
               {"[1, 2, 3, 4, 9]", {960, 540}, 120},
               {"[1, 2, 3, 4, 5]", {1260, 540}, 210}};
  for (const auto& [type, size, firstX] : cases) {
    Course course(std::string(R"({"unlock": 0, "type": )") + type + "}", {.size = size});
    EXPECT_EQ(course.node("stage1").position(), (Vec2{firstX, size.height / 2 - 35})) << type;
  }
}

TEST(CoursePage, AClosedStageShakesAndHintsOnce) {
  Course course(R"({"unlock": 0})");
  // The hint is not repeated while it speaks: a line of its own length keeps the test apart from the
  // narrator's pace.
  course.voiceLength = 4;
  // Taken before the first tap, because the node itself moves while it shakes.
  const Vec2 place = course.node("stage2").position();
  for (int i = 0; i < 3; ++i) course.tap(place);
  EXPECT_GT(course.node("stage2").x(), place.x + 10);
  // Outlasts the four seconds of voice, so the next tap may bring the hint again.
  course.wait(5);
  EXPECT_NEAR(course.node("stage2").x(), place.x, 1e-6);
  EXPECT_EQ(course.events().count("sound", "tap_class"), 3);
  EXPECT_EQ(course.events().count("sound", "vg007007"), 1);
  course.tap(place);
  EXPECT_EQ(course.events().count("sound", "vg007007"), 2);
}

TEST(CoursePage, ScrollsFlingsAndSnapsBackWithoutEnteringAStage) {
  Course course(kAllOpen);
  const Node& row = course.node("row");
  // This is the place of "stage2" (120 + 210 = 330), so the drag begins as a press on a stage and
  // must not end as a tap.
  course.down(0, {330, 235});
  course.move(0, {340, 235});
  // Ten units are still taken for a tap and do not move the row.
  EXPECT_EQ(row.x(), 0);
  // Past its end the row yields less and less. At 380 it has followed the full 50 from the touch,
  // and the next two steps of 50 add 25 and 12.5.
  for (const auto& [x, rowX] : {std::pair{380.0, 50.0}, {430, 75}, {480, 87.5}}) {
    course.move(0, {x, 235});
    EXPECT_DOUBLE_EQ(row.x(), rowX);
  }
  course.tick();
  course.up(0);
  course.wait(0.25);
  EXPECT_NEAR(row.x(), 0, 1e-6);

  // The speeds are 0, 12, 12 and 12, so the fling starts from three times 9.
  course.down(0, {500, 235});
  for (const double x : {488, 476, 464}) course.move(0, {x, 235});
  course.up(0);
  // The finger has carried the row 36, and the release adds the first step of the fling: -36 -
  // 24.84 = -60.84.
  EXPECT_NEAR(row.x(), -36 - 27 * 0.92, 1e-6);
  course.wait(3);
  EXPECT_NEAR(row.x(), 960 - 1250 - 40, 1e-6);
  EXPECT_EQ(course.scene(), "select");
  // The button pressed at the start of the first drag must be back at its full size.
  EXPECT_EQ(course.node("stage2").scale().x, 1);

  course.drag({100, 60}, {300, 60}, 0.1);
  course.back();  // In mid-fling.
  course.wait(1);
  EXPECT_TRUE(course.hasEnded());
}

TEST(CoursePage, TakesTouchesAgainWhenAStageHasNoScene) {
  Course course(R"({"unlock": 4, "sceneNames": ["missing"]})");
  // The first stage names a scene that does not exist; the second has no name in the list and
  // falls back to "stage". The failed entry must leave no error behind either, as the destructor
  // checks.
  course.tapOn("stage1");
  course.wait(0.5);
  course.tapOn("stage2");
  EXPECT_TRUE(course.waitForScene("stage"));
}

TEST(CoursePage, ShowsCountersOnlyInAnExperienceBuild) {
  for (const std::string version : {"99.00.00.02", "9.9000001"}) {
    Course course;
    course.version = version;
    // The broken entries among the good ones must be passed over without spoiling the rest.
    course.app().store().setTable(
        "testcourse_MODULE_ENTER_FINISH_COUNT",
        nlohmann::json::parse(R"([{"enterTime": 3, "finishTime": 2}, null, 7, {}, {"min": 4, "sec": 30}])"));
    ASSERT_TRUE(course.waitForScene("stage"));
    course.back();
    for (const char* text : {"进入：3", "完成：2", "4:30"})
      EXPECT_EQ(course.shows(text), version == "99.00.00.02");
  }
}

TEST(Interlude, EachTypePlaysItsOwnSoundsAndHoldsTheLockToItsEnd) {
  // Type 7 has no interlude of its own and sounds like type 1. Type 3 gets a voice longer than the
  // two-second minimum, so that both sides of that limit are covered.
  const struct {
    int type;
    std::vector<std::string> sounds;
    double voiceLength = 1.2;
  } cases[] = {{1, {"sfxg001001", "sfxg001002", "vg007001"}},
               {2, {"sfxg001013", "sfxg001014", "sfxg001015", "vg007002"}},
               {3, {"sfxg001011", "sfxg001012", "vg007003"}, 3.5},
               {4, {"sfxg001006", "sfxg001007", "vg007004"}},
               {5, {"sfxg001006", "sfxg001007", "vg007005"}},
               {6, {"sfxg001008", "sfxg001009", "sfxg001010", "vg007006"}},
               {7, {"sfxg001001", "sfxg001002", "vg007001"}}};
  // Taken by value, because the list of sounds is extended below and the table is constant.
  for (auto [type, sounds, voiceLength] : cases) {
    SCOPED_TRACE(type);
    Course course(R"({"type": [)" + std::to_string(type) + "]}");
    course.voiceLength = voiceLength;
    ASSERT_TRUE(course.waitForScene("stage"));
    const double start = course.now(), words = sounds.back() == "vg007001" ? 2.532 : 1.7;
    EXPECT_FALSE(course.node("btnBack").isShown());
    course.waitOutInterlude();

    EXPECT_NEAR(course.events().timeOf("sound", sounds.back()) - start, words, kFrames);
    // The lock opens after the voice, or two seconds if that is longer, plus 0.4. Type 3 gives 1.7
    // + 3.5 + 0.4 = 5.6, type 2 gives 1.7 + 2 + 0.4 = 4.1.
    EXPECT_NEAR(course.now() - start, words + std::max(voiceLength, 2.0) + 0.4, 2 * kFrames);
    sounds.insert(sounds.end(), 6, "sfxg001003");
    sounds.insert(sounds.end(), {"sfxg001004", "sfxg001005"});
    EXPECT_EQ(course.events().values("sound"), sounds);
    EXPECT_TRUE(course.node("btnBack").isShown());
  }
}

TEST(Curtain, CallsBackOnTimeAndOnlyTheDiscsLock) {
  using enum zq::CurtainType;
  Course course;
  course.waitOutInterlude();
  // The order matters: covering with discs leaves the lock on after its callback, and the removal
  // that follows opens it.
  const struct {
    bool covers;
    zq::CurtainType type;
    double time;
    bool lockedThen;
  } cases[] = {{true, discs, 1.2, true},
               {false, discs, 0.8, false},
               {true, rollingIcon, 1, false},
               {false, rollingIcon, 0, false}};
  const size_t layers = course.sceneRoot().children().size();
  for (const auto& test : cases) {
    const double start = course.now();
    // Stays negative if the callback does not come, which fails the time check.
    double took = -1;
    const auto callBack = [&] {
      took = course.now() - start;
      EXPECT_EQ(course.locked(), test.lockedThen);
    };
    test.covers ? course.tools().addCurtain(callBack, test.type)
                : course.tools().removeCurtain(callBack, test.type);
    course.wait(1.4);
    EXPECT_NEAR(took, test.time, kFrames);
    EXPECT_EQ(course.locked(), test.lockedThen);
    EXPECT_EQ(course.sceneRoot().children().size(), layers);
  }
}

TEST(Curtain, ATransitionThatIsCutShortFreesTheLock) {
  Course course;
  course.waitOutInterlude();
  zq::CourseTools& tools = course.tools();
  const std::function<void(Node&)> transitions[] = {
      [&](Node& parent) { tools.addCurtain({}, zq::CurtainType::discs, &parent); },
      [&](Node& parent) { tools.removeCurtain({}, zq::CurtainType::discs, &parent); },
      [&](Node& parent) { tools.loadChapterLoading(parent, {}, 1); }};
  for (const auto& start : transitions) {
    // A parent of its own lets the test remove the transition without touching the scene.
    Node& parent = course.sceneRoot().add<Node>();
    start(parent);
    // Falls in the middle of the curtains, which take 1.2 and 0.8 seconds.
    course.wait(0.6);
    EXPECT_TRUE(course.locked());
    parent.removeFromParent();
    EXPECT_FALSE(course.locked());
    EXPECT_TRUE(course.node("btnBack").isShown());
  }
}

TEST(ToolsMain, ASkipButtonOpensItsWindowForHalfASecondAndTakesOneTap) {
  Course course;
  course.waitOutInterlude();
  int taps = 0;
  const Vec2 place = course.tools().loadSkipButton2(course.sceneRoot(), [&] { ++taps; }).position();
  // The scene's own button goes, so the taps can only reach the new one.
  course.node("btnSkip").removeFromParent();
  course.tap(place);
  course.tap(place);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(course.tools().flags().gioIsSkipBtn);
  course.wait(0.6);
  EXPECT_FALSE(course.tools().flags().gioIsSkipBtn);
}

TEST(ToolsMain, ADraggedThingStaysClearOfTheButtonsOrOfTheBanner) {
  Course course;
  course.waitOutInterlude();
  // The parent stands off the origin, so a limit that mixed up local and world positions would be
  // 5 out.
  Node& item = course.node("main").add<Node>().setPosition({5, 5}).add<Node>().setSize({40, 40});
  const auto limited = [&](Vec2 corner) {
    item.setPosition(item.toParent(corner));
    course.tools().limitMove({.moveItem = item, .marginBottom = 10});
    return item.worldPosition();
  };
  EXPECT_EQ(limited({-30, -30}), (Vec2{0, 10}));
  // The top is 540 - 40 = 500, and up there the thing is also pushed right to 120, clear of the
  // button.
  EXPECT_EQ(limited({100, 600}), (Vec2{120, 500}));
  EXPECT_EQ(limited({999, 400}), (Vec2{920, 380}));
  course.node("btnSkip").setVisible(false);
  // With the button hidden the thing may stay at 400, where it was pushed down to 380 before.
  EXPECT_EQ(limited({999, 400}), (Vec2{920, 400}));
  course.tools().flags().isAdOn = true;
  // The banner lowers the top by 80, to 420, and x is left as it was.
  EXPECT_EQ(limited({100, 600}), (Vec2{100, 420}));
}

TEST(ToolsMain, BurstsCleanUpAfterThemselves) {
  Course course;
  course.waitOutInterlude();
  const size_t before = course.node("main").children().size();
  course.tap({200, 300});
  course.tap({700, 300});
  course.tapOn("answer");
  course.wait(0.4);
  // One counter, two rings, ten puffs.
  EXPECT_EQ(course.node("main").children().size(), before + 1 + 2 + 10);
  EXPECT_EQ(course.node("answer").children().size(), 2u);
  course.wait(2);
  // The counter stays for later taps; rings and puffs are gone.
  EXPECT_EQ(course.node("main").children().size(), before + 1);
  EXPECT_THAT(course.node("answer").children(), IsEmpty());
}

TEST(CourseRoad, SurvivesAToddler) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    Course course(kAllOpen, {.seed = seed});
    // The bursts of random touches grow from 3 to 13 seconds, with a step back after every second
    // one if a stage is up.
    for (int round = 0; round < 6 && !course.hasEnded(); ++round) {
      course.monkey(3 + 2 * round);
      if (course.scene() == "stage" && round % 2) course.back();
    }
    // Gives an interlude begun by the last touches time to end, so a lock found now is one that
    // was left behind.
    course.wait(8);
    EXPECT_FALSE(course.locked());
  }
}

}  // namespace
}  // namespace shell
