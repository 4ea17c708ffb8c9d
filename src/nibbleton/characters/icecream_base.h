#pragma once

#include <string>

#include "names/icecream.h"
#include "nibbleton/characters/food_character.h"
#include "nibbleton/services/records/icecream.h"

namespace nibbleton {

/// The ice cream. It begins bare: a head on a cone, in the lower half of a box that has room for two scoops
/// and what is stuck in them.
class IcecreamBase : public FoodCharacter {
 public:
  struct Def {
    std::string animName;
    int id = 1;  ///< 1 to 4: the flavour of its head.
  };

  explicit IcecreamBase(Def def);

  int id() const { return id_; }

  /// Dresses it from its own entry of `data`.
  void perfectBody(const IcecreamData& data = {});
  /// Puts a scoop on the lower place (0) or the upper (1).
  void showScoop(int place, int scoopId);
  void wear(const IcecreamAccessories& accessories);
  /// Takes off all that towers above its head.
  void selectState();
  void dancing() { play(icecream::rig::bjl_guge::moves::bjl_tw1); }

  void playWalkSoundEffect();
  void stopWalkSoundEffect() { walkSoundEffect_.stop(); }

 protected:
  void onRender() override;
  void movementHandler(MoveEvent event, const std::string& move) override;

 private:
  int id_;
  HeldSound walkSoundEffect_{*this};
};

}  // namespace nibbleton
