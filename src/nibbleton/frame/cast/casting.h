#pragma once

#include <string>

#include "nibbleton/characters/food_character.h"
#include "nibbleton/services/records/finale.h"

/// How the frame scenes show each food. A food's file in this folder holds all of it.
namespace nibbleton::cast {

/// The z of a food among the finale's props.
inline constexpr int kFoodZ = 22;

/// A finished food at rest, and the move that it greets with.
struct Portrait {
  Ref<FoodCharacter> character;
  std::string greeting;
};

/// A food's row in the loading screen's table.
struct LoadingRow {
  /// Adds the food in its plain look, dancing. Null for a food that stays off the loading screen.
  FoodCharacter& (*add)(Node& scene) = nullptr;
  double scaleNum = 1;
  double offsetY = 0;
};

struct Casting {
  /// Stages the finale's dancers. `data` is this food's.
  void (*lineUp)(Node& stage, const FoodData& data) = nullptr;
  /// Adds the chooser's character, as it was last painted or in a variant drawn at random.
  Portrait (*portrait)(Node& animal) = nullptr;
  LoadingRow loading;
};

const Casting& castingOf(Food food);

/// Adds a character to the finale's stage, at a point laid out for the canvas.
template <class Character>
Character& onStage(Node& stage, typename Character::Def def, Vec2 place, double scale) {
  auto& character = stage.addAt<Character>(kFoodZ, std::move(def));
  character.setPosition(stage.screen().at(place)).setScale(scale);
  return character;
}

/// Adds a character to its node in the chooser.
template <class Character>
Character& inFrame(Node& animal, typename Character::Def def, Vec2 place, double scale) {
  auto& character = animal.add<Character>(std::move(def));
  character.setPosition(place).setScale(scale);
  return character;
}

extern const Casting kJelly;

}  // namespace nibbleton::cast
