/*
 * Checks that two cookies on one rig keep their own looks and moves, and that walking covers the
 * right distance.
 */
#include "nibbleton/characters/cookies_base.h"

#include "names/cookies.h"
#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace cookies::rig::bg3_guge;
namespace {

using CookiesBaseTest = CharacterTest;

TEST_F(CookiesBaseTest, TheFourthSharesTheThirdsRigButNotItsLook) {
  auto& third = add<CookiesBase>({.no = 3});
  auto& fourth = add<CookiesBase>({.no = 4, .filled = true});
  // Both cookies have the bone bg3_qst, so the skin tells them apart.
  EXPECT_EQ(third.bone(bones::bg3_qst).skin(), "bg3_qst");
  EXPECT_EQ(fourth.bone(bones::bg3_qst).skin(), "bg4_qst");
  EXPECT_FALSE(third.bone(bones::bg3_jx).isVisible());
  EXPECT_TRUE(fourth.bone(bones::bg3_jx).isVisible());
  third.animalPlay(cookies::rig::bgn_guge::moves::zhaoshou);
  fourth.play(moves::twy1);
  game.wait(2);
  EXPECT_EQ(third.armature().move(), "bg3_huxi");
  EXPECT_TRUE(fourth.armature().move().starts_with("bg3_tw"));
}

TEST_F(CookiesBaseTest, WalksItsCyclesAndLeavesTheScreenHoweverFewTheyAre) {
  auto& cookie = add<CookiesBase>();
  cookie.walk(2, Side::left, 150);
  game.wait(2 * cookie.getBoneTime(cookies::rig::bgn_guge::moves::zou) + 0.1);
  // Two cycles of 150 to the left: 480 - 300 = 180.
  EXPECT_NEAR(cookie.position().x, 180, 0.01);
  // One cycle of 300 from 180 would end at 480, in the middle of the screen, yet the cookie must
  // go on until it is past 960.
  cookie.walkOff(1, Side::right, 300);
  game.wait(5);
  EXPECT_TRUE(cookie.armature().isMirrored());
  EXPECT_GT(cookie.worldBox().x, 960);
}

}  // namespace
}  // namespace nibbleton
