/*
 * Drives the quick menu through its named buttons and label positions. A page opened by a stage
 * button leads into single scenes, empties the store, or goes back; the tests read the outcome
 * from the scene events, the record handed over and the store.
 */
#include "engine/render/label.h"
#include "framework/app.h"
#include "nibbleton/frame/quick/menu.h"
#include "nibbleton/services/step_scene.h"
#include "nibbleton/services/umeng_data.h"
#include "nibbleton/toolkit/vocabulary.h"
#include "support/step_tests.h"

namespace nibbleton::quick {
namespace {

using testing::ElementsAre;

void press(drive::HeadlessGame& game, std::string_view name) {
  // A failed ASSERT leaves just this helper, and the calling test goes on.
  ASSERT_TRUE(game.child().tap(game.child().named(name))) << name;
  game.wait(0.3);
}

TEST(Quick, ALabelEntersItsSceneWithItsRecordOnce) {
  drive::HeadlessGame game({.scene = "quick"});
  press(game, "stage1");
  const Vec2 doughnutFinale{810, 140};
  game.tap(doughnutFinale);
  game.wait(0.1);
  // The second tap comes 0.1 s after the first and must not enter the finale again.
  game.tap(doughnutFinale);
  game.wait(1);
  EXPECT_THAT(game.events().values("scene"), ElementsAre("quick", "happyending"));
  EXPECT_EQ(*dynamic_cast<StepScene&>(game.sceneRoot()).record<FinaleRecord>(),
            FinaleRecord::of(Food::doughnut));
}

TEST(Quick, DeleteEmptiesTheStoreAndBackLeadsOutPageByPage) {
  drive::HeadlessGame game({.scene = "quick"});
  // Set beforehand, so that reading false later shows the deletion and not a default.
  game.app().store().setBool(flag::hotFirst.key, true);
  press(game, "stage2");
  press(game, "btnDelete");
  EXPECT_FALSE(game.app().store().getBool(flag::hotFirst.key));

  press(game, "btnBack");
  EXPECT_TRUE(game.child().named("stage1"));
  press(game, "btnBack");
  EXPECT_TRUE(game.waitForScene("select"));
  EXPECT_THAT(game.events().values("scene"), ElementsAre("quick", "quick", "loading", "select"));
  EXPECT_THAT(game.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace nibbleton::quick
