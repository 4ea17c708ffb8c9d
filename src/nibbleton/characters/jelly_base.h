#pragma once

#include <string>

#include "nibbleton/characters/food_character.h"
#include "nibbleton/services/records/jelly.h"

namespace nibbleton {

/// The jelly. It begins plain and empty. Colour ids are 1 red, 2 yellow, 3 green and 4 blue.
class JellyBase : public FoodCharacter {
 public:
  struct Def {
    std::string animName;
  };

  /// Of a fruit seen through the belly.
  static constexpr double kFruitOpacity = 180;

  static constexpr double kStepLength = 100;

  explicit JellyBase(Def def = Def());

  /// Shows the jelly and hops `cycles` pairs of steps, in puffs of dust.
  void walk(int cycles, Side side, double stepLength = kStepLength);
  /// The same, and further if a wide screen would still show it.
  void walkOff(int cycles, Side side);
  /// The footsteps of such a walk.
  void walkSound(int cycles);
  Seconds getWalkOneTime() const;
  void walkParticle(Side side);
  /// The dust of a landing.
  void downParticle();

  void setColor(int colorId) { blendColor(colorId, 1); }
  /// Part of the way, 0 to 1, from plain to that colour.
  void blendColor(int colorId, double part);
  /// Colours the puddle that it makes when it is stuck.
  void setPuddleColor(int colorId);

  /// Shows the three fruits that the jelly of that colour ate.
  void setFruit(int colorId, const JellyData& data = {});
  /// Shows fruit 1 to 6 in belly slot 1 to 3.
  void showFruit(int slot, int fruitId, double opacity = kFruitOpacity);
  void hideFruit();

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  /// The first or the second step of a cycle.
  Stride stride(int step, Vec2 offset = {}) const;
  void addDust(Side side, double height, int z);
};

}  // namespace nibbleton
