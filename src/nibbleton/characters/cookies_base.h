#pragma once

#include <string>
#include <string_view>

#include "names/cookies.h"
#include "nibbleton/characters/food_character.h"

namespace nibbleton {

/// One of the four cookies: 1 square and 2 heart, which are brittle, 3 round and 4 flower, which share a rig.
/// A "state" is the name of a move without the rig's prefix, from cookies::rig::bgn_guge.
class CookiesBase : public FoodCharacter {
 public:
  struct Def {
    int no = 1;
    MoveEnding state = cookies::rig::bgn_guge::moves::huxi;
    bool filled = false;  ///< A sandwich already.
  };

  static constexpr int kCount = 4;

  explicit CookiesBase(Def def);

  int no() const { return def_.no; }
  /// Its rig, 1 to 3.
  int id() const { return std::min(no(), 3); }
  bool isBrittle() const { return id() < 3; }

  std::string prefixed(MoveEnding state) const { return numbered(state.text); }
  std::string prefixed(BoneEnding part) const { return numbered(part.text); }
  /// `then` is dropped if another move interrupts.
  void animalPlay(MoveEnding state, Callback then = {}, PlayOptions options = {});
  Seconds getBoneTime(MoveEnding state) const { return getAnimationTime(prefixed(state)); }

  /// Shows or hides the cream and the second biscuit.
  void sandwichSwitch(bool filled);
  /// Shows or hides the three pieces that a brittle cookie loses.
  void debris(bool whole);

  /// Covers `offset` in each of `cycles` passes of the walk; the sad walk is "zou1".
  void walk(int cycles, Side side, double offset, MoveEnding state = cookies::rig::bgn_guge::moves::zou);
  /// The same, and further if a wide screen would still show it.
  void walkOff(int cycles, Side side, double offset, MoveEnding state = cookies::rig::bgn_guge::moves::zou);
  /// Walks to `place` in two cycles, from `distance` to its left or as much further as hides it.
  void enterFromLeft(Vec2 place, double distance, MoveEnding state = cookies::rig::bgn_guge::moves::zou);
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
  std::string numbered(std::string_view name) const;

  Def def_;
};

}  // namespace nibbleton
