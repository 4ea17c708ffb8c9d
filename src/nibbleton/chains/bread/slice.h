#pragma once

#include "nibbleton/characters/food_character.h"

namespace nibbleton::bread {

/// A living slice of the loaf.
class Slice : public FoodCharacter {
 protected:
  explicit Slice(std::string animName = {})
      : FoodCharacter({"bone/bread/ts_guge", std::move(animName)}, Side::right) {}

  void onRender() override {
    FoodCharacter::onRender();
    hideBone("ts_yz");
  }
};

}  // namespace nibbleton::bread
