/*
 * Plays steps in the rhythm of a gait and compares the times of the sounds with the expected ones.
 */
#include "nibbleton/toolkit/footsteps.h"

#include "nibbleton/toolkit/stage.h"

namespace nibbleton {
namespace {

constexpr Effect kStep = fx::pulse;

TEST(Footsteps, SoundBetweenTheWaitsOfEachCycle) {
  struct Case {
    Gait gait;
    int cycles;
    std::vector<Seconds> falls;
  };
  // A step sounds between one wait and the next, not after the last. Waits of 0.2, 0.6 and 0.2
  // give 0.2 and 0.8, and the next cycle starts at 1, which gives 1.2 and 1.8.
  for (const auto& [gait, cycles, falls] : {
           Case{Gait::even(0.5), 3, {0, 0.5, 1}},
           Case{{{0.2, 0.6, 0.2}}, 2, {0.2, 0.8, 1.2, 1.8}},
           Case{{{0.3, 0.1}}, 2, {0.3, 0.7}},
       }) {
    Stage stage;
    const Seconds start = stage.game.now();
    stage.main().run(footsteps(kStep, gait, cycles));
    stage.game.wait(3);
    std::vector<Seconds> heard = stage.game.events().since(start).times("sound");
    for (Seconds& time : heard) time -= start;
    ASSERT_EQ(heard.size(), falls.size()) << gait.waits.front();
    for (std::size_t i = 0; i < falls.size(); ++i) EXPECT_NEAR(heard[i], falls[i], 0.02) << i;
  }
}

TEST(Footsteps, GoOnUntilStopped) {
  Stage stage;
  const ActionHandle walking = stage.main().run(footsteps(kStep, Gait::even(0.5)));
  stage.game.wait(2.2);
  // Steps at 0, 0.5, 1, 1.5 and 2.
  EXPECT_EQ(stage.game.events().count("sound"), 5);
  walking.stop();
  stage.game.wait(2);
  EXPECT_EQ(stage.game.events().count("sound"), 5);
}

}  // namespace
}  // namespace nibbleton
