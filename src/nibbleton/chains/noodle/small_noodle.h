#pragma once

#include "names/noodle.h"
#include "nibbleton/characters/food_character.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::noodle {

/// The noodle of the first three steps.
class SmallNoodle : public FoodCharacter {
 public:
  /// Wavy from the bag, or straight and dripping from the bath.
  enum class Look { wavy, wet };

  explicit SmallNoodle(Look look) : FoodCharacter({rig::mt_dh::file, ""}, Side::right), look_(look) {}

  void playBreathAction();
  /// Waves hello, breathes again and then calls `then`.
  void waveHello(Callback then);
  /// Footsteps, until `stopFootsteps`.
  void walkSound();

 protected:
  void onRender() override;

  void straightenBody() { bone(rig::mt_dh::bones::mt_st_z).setSkin(rig::mt_dh::skins::mt_st_z); }
  /// It casts a shadow only on the floor.
  void setOnFloor(bool onFloor) { bone(rig::mt_dh::bones::mt_yz).setVisible(onFloor); }

 private:
  Look look_;
};

}  // namespace nibbleton::noodle
