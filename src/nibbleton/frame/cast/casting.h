#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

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

/// A character's part in the intro, once it has walked in.
struct IntroPart {
  Ref<FoodCharacter> character;
  std::string dance;
  std::string talk;  ///< For a food with lines; it goes back to `rest` after each.
  std::string rest;
  bool loopsDance = false;  ///< Looped even if its rig plays it once; otherwise as its rig says.
};

struct Casting {
  /// Stages the finale's dancers. `data` is this food's.
  void (*lineUp)(Node& stage, const FoodData& data) = nullptr;
  /// Adds the chooser's character, as it was last painted or in a variant drawn at random.
  Portrait (*portrait)(Node& animal) = nullptr;
  LoadingRow loading;
  /// Starts its characters' walk into the town square. Null for a food that is not in the intro.
  std::vector<IntroPart> (*intro)(Node& square) = nullptr;
};

const Casting& castingOf(Food food);
/// The rigs that a food's characters wear, in every variant, so that they can be read ahead.
const std::vector<std::string>& rigsOf(Food food);
/// Those of all these foods, in their order.
std::vector<std::string> rigsOf(std::span<const Food> foods);
/// The picture that a rig of the finale's line-up wears.
std::string lineUpAtlasOf(Food food, const std::string& rig);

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

/// Where a character of the intro comes to stand, on the canvas, and how far to the right of that it starts.
struct Entrance {
  Vec2 end;
  double from = 0;
  double scale = 1;
  int z = 0;

  /// `from` on that screen. A wider screen's margin is added, so that the walk starts as far beyond the edge
  /// as on the canvas, and the character does not appear in plain view.
  double way(const engine::Screen& screen) const { return from + std::copysign(screen.xOffset, from); }
};

/// Adds a character to the intro, at the start of its walk.
template <class Character>
Character& inWings(Node& square, typename Character::Def def, const Entrance& entrance) {
  auto& character = square.addAt<Character>(entrance.z, std::move(def));
  character.setPosition(square.screen().at(entrance.end) + Vec2{entrance.way(square.screen()), 0})
      .setScale(entrance.scale);
  return character;
}

/// Takes it from there to its place in `time`, for a food without a walk of its own.
void walkIn(FoodCharacter& character, const Entrance& entrance, Seconds time, const std::string& walk,
            const std::string& rest);

extern const Casting kJelly;
extern const Casting kBread;
extern const Casting kCake;
extern const Casting kDoughnut;
extern const Casting kNoodle;
extern const Casting kPizza;
extern const Casting kHamburg;
extern const Casting kIcecream;
extern const Casting kCookies;
extern const Casting kLollipop;

}  // namespace nibbleton::cast
