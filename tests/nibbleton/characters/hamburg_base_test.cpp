#include "nibbleton/characters/hamburg_base.h"

#include "nibbleton/characters/character_test.h"

namespace nibbleton {
namespace {

using HamburgBaseTest = CharacterTest;

TEST_F(HamburgBaseTest, DancesOnOrRestsAfterTwoDances) {
  auto& dancer = add<HamburgBase>({.id = 1});
  auto& rester = add<HamburgBase>({.id = 2, .restsAfterDance = true});
  dancer.dancing();
  rester.dancing();
  game.wait(3);
  EXPECT_EQ(dancer.armature().move(), "hb1_tw3");
  EXPECT_EQ(rester.armature().move(), "hb2_hx4");
}

TEST_F(HamburgBaseTest, WearsItsOwnStackOfTheRecord) {
  HamburgData data;
  data.stacks[1][0].foodName = "hb2_st_xhs";
  auto& hamburg = add<HamburgBase>({.id = 2});
  hamburg.perfectBody(data);
  for (const HamburgFilling& filling : data.stacks[1])
    EXPECT_EQ(hamburg.bone(filling.boneName).skin(), filling.foodName);
}

}  // namespace
}  // namespace nibbleton
