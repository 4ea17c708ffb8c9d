/*
 * Checks the doughnut's cream, the move that follows sugaring, and the beat of its footsteps.
 */
#include "nibbleton/characters/doughnut_base.h"

#include <fmt/format.h>

#include "names/doughnut.h"
#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace doughnut::rig::ttq_dh;
namespace {

class DoughnutBaseTest : public CharacterTest {};

TEST_F(DoughnutBaseTest, ABareDoughnutShowsNoCreamUntilItIsDipped) {
  auto& bare = add<DoughnutBase>({.animName = "ttqcz_huxi"});
  EXPECT_FALSE(bare.bone(bones::ttq_st_ny).isVisible());
  for (int row = 1; row <= DoughnutBase::kBeadRows; ++row)
    EXPECT_FALSE(bare.bone(fmt::format("ttq_cz{}", row)).isVisible());

  // The number passed picks the cream's skin: 3 gives ttqcs_st_ny3, and the walking skin must keep
  // that 3.
  bare.phaseOne(3);
  EXPECT_TRUE(bare.bone(bones::ttq_st_ny).isVisible());
  EXPECT_EQ(bare.bone(bones::ttq_st_ny).skin(), "ttqcs_st_ny3");
  bare.walk(Side::left);
  EXPECT_EQ(bare.bone(bones::ttq_st_ny).skin(), "ttqcs_st_4f3ny3");
}

TEST_F(DoughnutBaseTest, SugaringEndsInTheBeadedBreath) {
  auto& doughnut = add<DoughnutBase>({.animName = "ttqcz_sskx", .colorId = 2});
  game.wait(doughnut.getAnimationTime(moves::ttqcz_sskx) + 0.05);
  EXPECT_EQ(doughnut.armature().move(), "ttqcz_huxi");
}

TEST_F(DoughnutBaseTest, FootstepsStartedTwiceKeepOneBeatAndStop) {
  auto& doughnut = add<DoughnutBase>({.animName = "ttq_huxi", .colorId = 1});
  doughnut.walkSound();
  // A second start must not add a second beat.
  doughnut.walkSound();
  const Seconds beat = doughnut.walkTime() / 2 + 0.07;
  // Stopping just short of the third beat leaves sounds at 0, 1 and 2 beats, three in all. Two
  // beats running side by side would give six, and one that was not stopped would add more in the
  // next 2 seconds.
  game.wait(3 * beat - 0.01);
  doughnut.closeWalkSound();
  game.wait(2);
  EXPECT_EQ(game.events().values("sound").size(), 3u);
}

}  // namespace
}  // namespace nibbleton
