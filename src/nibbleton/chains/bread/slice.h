/*
 * Gives the bread's slices a common rig with one bone hidden, and leaves it to derived classes to
 * be created, as its constructor is protected.
 */
#pragma once

#include "names/bread.h"
#include "nibbleton/characters/food_character.h"

namespace nibbleton::bread {

/// A living slice of the loaf.
class Slice : public FoodCharacter {
 protected:
  explicit Slice(std::string animName = {})
      : FoodCharacter({rig::ts_guge::file, std::move(animName)}, Side::right) {}

  void onRender() override {
    FoodCharacter::onRender();
    hideBone(rig::ts_guge::bones::ts_yz);
  }
};

}  // namespace nibbleton::bread
