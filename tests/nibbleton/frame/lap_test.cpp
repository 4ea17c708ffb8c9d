#include "support/step_tests.h"

namespace nibbleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// From the intro by touches alone through every step and finale, round to the jelly again, and out.
TEST(Game, OneLapByTouchesAloneEndsWhereItBeganAndLeavesWithStatusTen) {
  std::vector<std::string> lap{"intro", "select"};
  int steps = 0;
  // Each finale leads on to the next chain.
  std::apply(
      [&]<class... Chain>(Chain...) {
        ((lap.insert(lap.end(), Chain::names.begin(), Chain::names.end()), lap.push_back("happyending"),
          steps += int(Chain::names.size())),
         ...);
      },
      chains::All{});
  ASSERT_EQ(steps, 41);
  lap.push_back("jellyopen");

  drive::HeadlessGame game;
  ASSERT_TRUE(game.play(int(lap.size()) - 1)) << support::lastEvents(game);
  game.wait(2);
  game.back();
  ASSERT_TRUE(game.waitForScene("select", 5)) << support::lastEvents(game);
  game.wait(2);
  game.back();
  game.wait(3);

  std::vector<std::string> visited = game.events().values("scene");
  std::erase(visited, "loading");
  lap.insert(lap.end(), {"select", "gameplay"});
  EXPECT_EQ(visited, lap);
  EXPECT_THAT(game.events().values("status"), ElementsAre("2", "10"));
  EXPECT_THAT(game.loopsSounding(), IsEmpty());
  EXPECT_THAT(game.errors(), IsEmpty());
}

}  // namespace
}  // namespace nibbleton
