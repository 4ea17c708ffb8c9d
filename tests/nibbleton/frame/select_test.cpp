/*
 * Swipes, taps and leaves the chooser, which spreads its foods over two pages and opens at the
 * page of the food played last. The tests tell a page turn from a pick by the page number, the
 * sounds and the scene. They also pass through the loading screen that stands between a finale and
 * the chooser.
 */
#include "nibbleton/frame/select/select_layer.h"

#include <fmt/format.h>

#include "support/step_tests.h"

namespace nibbleton::select {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Ref<Frame> frameOf(drive::HeadlessGame& game, Food food) {
  return game.child().find<Frame>([food](Frame& frame) { return frame.food() == food; });
}

// Pages count from 0, so 1 is the last.
int pageOf(drive::HeadlessGame& game) { return game.child().find<SelectLayer>()->page(); }

TEST(Chooser, PicksTheJellyOnEveryScreen) { support::expectFinishesOnEveryScreen({"select", "jellyopen"}); }

TEST(Chooser, SwipesAndArrowsTurnThePageAndPickNothing) {
  drive::HeadlessGame game({.scene = "select"});
  const auto swipe = [&](double by) {
    game.drag({480, 200}, {480 + by, 200}, 0.3);
    game.wait(1);
    return pageOf(game);
  };
  // A swipe to the right on the first page and one to the left on the last change nothing, while
  // 60 points are enough to turn between them.
  EXPECT_EQ(swipe(200), 0);
  EXPECT_EQ(swipe(-60), 1);
  EXPECT_EQ(swipe(-200), 1);
  EXPECT_EQ(frameOf(game, Food::pizza)->worldPosition().x, 480);
  EXPECT_FALSE(game.child().named("next"));
  game.child().tap(game.child().named("previous"));
  // The long wait would let a pick started by mistake change the scene before it is checked below.
  game.wait(5);
  EXPECT_EQ(frameOf(game, Food::cake)->worldPosition().x, 480);
  // The one good swipe and the arrow make two sounds; the swipes refused at either end are silent.
  EXPECT_EQ(game.events().count("sound", fx::swipe.id), 2);
  EXPECT_EQ(game.scene(), "select");
}

TEST(Chooser, ASlippingTapBesideARestingPalmPicksOneFood) {
  drive::HeadlessGame game({.scene = "select"});
  game.down(1, {600, 20});
  // The finger slips about 36 points, 20 across and 30 up, while another rests on the screen, and
  // still counts as a tap. The clean tap on a second food comes too late.
  game.drag({100, 200}, {120, 170}, 0.2);
  game.tap({480, 200});
  game.up(1);
  ASSERT_TRUE(game.waitForScene("jellyopen", 4));
  EXPECT_EQ(game.events().count("sound", fx::chooserIcon.id), 1);
  EXPECT_TRUE(game.events().has("sound", voice::foodName[foodId(Food::jelly)].id));
}

TEST(Chooser, OpensAtTheFoodPlayedLastAndItsBackKeyEndsTheGame) {
  drive::HeadlessGame game({.scene = "happyending", .params = R"({"sceneID": 8})"});
  game.back();
  ASSERT_TRUE(game.waitForScene("select"));
  // Food 8 is on the second page.
  EXPECT_EQ(pageOf(game), 1);
  EXPECT_THAT(game.loopsSounding(), IsEmpty());
  game.back();
  EXPECT_THAT(game.events().values("status"), ElementsAre("2", "10"));
}

TEST(Loading, ShowsADancerWhateverWasPlayedLast) {
  for (int sceneId = 0; sceneId <= 10; ++sceneId) {
    SCOPED_TRACE(sceneId);
    drive::HeadlessGame game(
        {.scene = "happyending", .params = fmt::format(R"({{"sceneID": {}}})", sceneId)});
    game.back();
    ASSERT_EQ(game.scene(), "loading");
    EXPECT_EQ(game.child().all<FoodCharacter>().size(), 1);
    // Loading has to hand over within 2.1 s, whichever id it was given.
    EXPECT_TRUE(game.waitForScene("select", 2.1));
    EXPECT_THAT(game.errors(), IsEmpty());
  }
}

}  // namespace
}  // namespace nibbleton::select
