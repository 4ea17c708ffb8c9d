/*
 * Steps a noodle through its dances by their own lengths, and checks which hair bones show while
 * it is straight and after it curls.
 */
#include "nibbleton/characters/noodle_base.h"

#include "names/noodle.h"
#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace noodle::rig::mt_j_dh;
namespace {

using NoodleBaseTest = CharacterTest;

TEST_F(NoodleBaseTest, DancesItsFourDancesInARing) {
  auto& noodle = add<NoodleBase>({.animName = "jmt_tw1"});
  // This head start puts each check below 0.2 s into the next dance, so a frame's rounding cannot
  // spoil it.
  game.wait(0.2);
  for (const char* next : {"jmt_tw2", "jmt_tw3", "jmt_tw4", "jmt_tw1"}) {
    game.wait(noodle.getAnimationTime(noodle.armature().move()));
    EXPECT_EQ(noodle.armature().move(), next);
  }
}

TEST_F(NoodleBaseTest, HasNoCurlsWhileItIsStraight) {
  auto& noodle = add<NoodleBase>({.straight = true});
  EXPECT_FALSE(noodle.bone(bones::jmt_st_wl).isVisible() || noodle.bone(bones::jmt_st_tw).isVisible());
  noodle.curlyHair();
  EXPECT_TRUE(noodle.bone(bones::jmt_st_wl).isVisible() && noodle.bone(bones::jmt_st_tw).isVisible());
}

}  // namespace
}  // namespace nibbleton
