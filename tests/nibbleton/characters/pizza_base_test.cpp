/*
 * Checks by bone visibility, skin and picture what a pizza wears: bare, dressed or with dashed
 * outlines.
 */
#include "nibbleton/characters/pizza_base.h"

#include "names/pizza.h"
#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace pizza::rig::ps;
namespace {

using PizzaBaseTest = CharacterTest;

TEST_F(PizzaBaseTest, IsBareUntilItIsDressed) {
  auto& pizza = add<PizzaBase>({.animName = "ps1_dazhaohu", .id = 3});
  EXPECT_FALSE(pizza.bone(bones::ps1_sc2).isVisible());
  pizza.initChange({}, 2);
  pizza.changeFace();
  // Two seconds outlast the greeting it was created with, so the pizza has settled into ps1_huxi
  // by the check.
  game.wait(2);
  EXPECT_EQ(pizza.armature().move(), "ps1_huxi");
  EXPECT_TRUE(pizza.bone(bones::ps1_sc2).isVisible());
  EXPECT_EQ(pizza.bone(bones::ps1_sc1).skin(), "ps1_sc1");
  EXPECT_EQ(pizza.bone(bones::ps1_sc2).skin(), "ps1_mg");
  EXPECT_EQ(pizza.bone(bones::ps1_zyz).skin(), "ps2_zyz");
}

TEST_F(PizzaBaseTest, AToppingReplacesTheDashedOutlineOfItsSlotAlone) {
  auto& pizza = add<PizzaBase>({.dashed = true});
  pizza.putOn({"ps1_sc1", "ps1_sc1"});
  // The outline is the bone's picture: putOn clears it on the bone it names, and ps1_sc2 keeps its
  // own.
  EXPECT_EQ(pizza.bone(bones::ps1_sc1).picture(), nullptr);
  EXPECT_NE(pizza.bone(bones::ps1_sc2).picture(), nullptr);
}

}  // namespace
}  // namespace nibbleton
