#pragma once

#include <string>
#include <string_view>

#include "nibbleton/characters/food_character.h"

namespace nibbleton {

/// One of the four cookies: 1 square and 2 heart, which are brittle, 3 round and 4 flower, which share a rig.
/// A "state" is the name of a move without the rig's prefix.
class CookiesBase : public FoodCharacter {
 public:
  struct Def {
    int no = 1;
    std::string state = "huxi";
    bool filled = false;  ///< A sandwich already.
  };

  static constexpr int kCount = 4;

  explicit CookiesBase(Def def);

  int no() const { return def_.no; }
  /// Its rig, 1 to 3.
  int id() const { return std::min(no(), 3); }
  bool isBrittle() const { return id() < 3; }

  std::string prefixed(std::string_view state) const;
  /// `then` is dropped if another move interrupts.
  void animalPlay(std::string_view state, Callback then = {}, PlayOptions options = {});
  Seconds getBoneTime(std::string_view state) const { return getAnimationTime(prefixed(state)); }

  /// Shows or hides the cream and the second biscuit.
  void sandwichSwitch(bool filled);
  /// Shows or hides the three pieces that a brittle cookie loses.
  void debris(bool whole);

  /// Covers `offset` in each of `cycles` passes of the walk; the sad walk is "zou1".
  void walk(int cycles, Side side, double offset, std::string_view state = "zou");
  /// The same, and further if a wide screen would still show it.
  void walkOff(int cycles, Side side, double offset, std::string_view state = "zou");
  /// Walks to `place` in two cycles, from `distance` to its left or as much further as hides it.
  void enterFromLeft(Vec2 place, double distance, std::string_view state = "zou");
  void walkSound(int cycles);

  void helloSound();
  void jumpSound();
  void happySound();
  /// These two are silent unless it is brittle.
  void sadSound();
  void waSound();

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  Def def_;
};

}  // namespace nibbleton
