/*
 * Checks the jelly's walk, footsteps, colours and fruit, and the moves it needs. The fixture's
 * jelly starts in gd_zs, which gives way to another move by itself, so a test can set a look first
 * and see whether it lasts. Footsteps are counted in the game's sound events, apart from the walk
 * that moves the figure.
 */
#include "nibbleton/characters/jelly_base.h"

#include "names/jelly.h"
#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace jelly::rig::gd_sg1;
namespace {

class JellyBaseTest : public CharacterTest {
 protected:
  JellyBase& jelly = add<JellyBase>({.animName = "gd_zs"});
};

TEST_F(JellyBaseTest, WalksWithAFootstepToEachStep) {
  jelly.walk(2, Side::left);
  jelly.walkSound(2);
  // Just before the second step ends three footsteps have sounded, and the fourth must come by
  // 0.05 seconds after it.
  game.wait(2 * jelly.getWalkOneTime() - 0.1);
  EXPECT_EQ(game.events().values("sound").size(), 3u);
  game.wait(0.15);
  EXPECT_EQ(game.events().values("sound"), std::vector<std::string>(4, "20301005"));
  // Two steps to the left from 480 cover 400, which is 200 a step.
  EXPECT_NEAR(jelly.x(), 80, 1e-6);
  EXPECT_TRUE(jelly.armature().isMirrored());
}

TEST_F(JellyBaseTest, KeepsItsColourAndFruitWhenItGoesFromWavingToBreathing) {
  EXPECT_FALSE(jelly.bone(bones::sg_jz1).isVisible());
  // Set while the jelly still waves, so the checks below show that the change of move does not
  // reset them.
  jelly.setColor(3);
  jelly.setFruit(2);
  game.wait(2);
  EXPECT_EQ(jelly.armature().move(), "gd_chi_sghx");
  EXPECT_EQ(jelly.bone(bones::gd_st).color(), (Color{185, 252, 113}));
  EXPECT_EQ(jelly.bone(bones::gd_dzbj).color(), kWhite);
  EXPECT_EQ(jelly.bone(bones::sg_jz2).skin(), "sg_lm");
  EXPECT_TRUE(jelly.bone(bones::sg_jz2).isVisible());
  EXPECT_EQ(jelly.bone(bones::sg_jz2).opacity(), 180);
}

TEST_F(JellyBaseTest, ItsLimbsWearMilkUntilItIsHalfwayToItsColour) {
  struct Case {
    double part;
    const char* arm;
    const char* hand;
  };
  EXPECT_EQ(jelly.bone(bones::armL).skin(), "milk_arm");
  // The change comes at exactly 0.5, not after it: 0.49 is still milk. The last case goes back to
  // 0 on the same jelly, so the limbs must be able to return to milk.
  for (const auto& [part, arm, hand] :
       {Case{0.49, "milk_arm", "milk_hand"}, Case{0.5, "cast_arm", "cast_hand"},
        Case{1, "cast_arm", "cast_hand"}, Case{0, "milk_arm", "milk_hand"}}) {
    jelly.blendColor(4, part);
    for (const std::string side : {"L", "R"}) {
      EXPECT_EQ(jelly.bone("arm" + side).skin(), arm) << part << side;
      EXPECT_EQ(jelly.bone("hand" + side).skin(), hand) << part << side;
    }
  }
}

TEST_F(JellyBaseTest, HasTheMovesThatItsStepsWaitFor) {
  const auto& moves = jelly.armature().armature().moves;
  // Or the first jelly could be touched while the slides still pan into view.
  EXPECT_GE(jelly.getAnimationTime(moves::gd_sgzuo1) + jelly.getAnimationTime(moves::gd_sgzuo2), 1.6);
  // These must come to an end, since a move that loops has none to wait for.
  for (const char* once : {"gd_zs", "gd_tiao_xl", "gd_td_ld", "gd_huaxia_ld", "gd_tiao_qt", "gd_chi2_a2",
                           "gd_chi_cx2", "gd_chi_jiao0", "gd_chi_yan", "gd_dage", "gd_tz"}) {
    EXPECT_FALSE(moves.at(once).loops) << once;
  }
  // These must go on by themselves for as long as a step holds them.
  for (const char* loop : {"gd_huxi", "gd_chi_sghx", "gd_tw", "gd_td_kz", "gd_huaxia_h", "gd_tiao_kz",
                           "gd_zhenz_la", "gd_chi2_dj", "gd_yt"}) {
    EXPECT_TRUE(moves.at(loop).loops) << loop;
  }
}

TEST_F(JellyBaseTest, FootstepsStartedTwiceSoundOnceAndStop) {
  for (int i = 0; i < 2; ++i) jelly.startFootsteps(fx::land, 0.5);
  // One beat of 0.5 seconds sounds at 0 and 0.5 within 0.9 seconds, so two sounds are right; two
  // beats at once would make four.
  game.wait(0.9);
  jelly.stopFootsteps();
  game.wait(2);
  EXPECT_EQ(game.events().values("sound").size(), 2u);
}

}  // namespace
}  // namespace nibbleton
