#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "names/hamburg.h"
#include "nibbleton/characters/food_character.h"
#include "nibbleton/services/records/hamburg.h"

namespace nibbleton {

/// A hamburger, id 1 or 2. Its moves are given without their prefix, from hamburg::rig::hbn_dh, and decide
/// whether it is shown empty, holding its plate, or tall with its five fillings.
class HamburgBase : public FoodCharacter {
 public:
  struct Def {
    int id = 1;
    std::optional<MoveEnding> state;  ///< Its first move.
    bool restsAfterDance = false;
    bool garnished = false;  ///< Shows a thin filling in the moves that have none, for use outside its chain.
  };

  explicit HamburgBase(const Def& def);

  int id() const { return def_.id; }
  /// The full name of a move, a bone or a skin.
  std::string prefixed(MoveEnding name) const { return numbered(name.text); }
  std::string prefixed(BoneEnding name) const { return numbered(name.text); }
  /// For what is put together at run time, such as "st_pl3".
  std::string numbered(std::string_view name) const;
  Seconds animalPlay(MoveEnding state, Callback then = {});

  /// Puts its own stack of the record on the five layers.
  void perfectBody(const HamburgData& data = {});
  void dancing() { animalPlay(hamburg::rig::hbn_dh::moves::tw1); }

  void playWalkSoundEffectTimer();
  void closeWalkSoundEffectTimer() { stopFootsteps(); }

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  Def def_;
};

}  // namespace nibbleton
