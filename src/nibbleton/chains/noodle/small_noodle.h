#pragma once

#include "nibbleton/characters/food_character.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::noodle {

/// The noodle of the first three steps.
class SmallNoodle : public FoodCharacter {
 public:
  /// Wavy from the bag, or straight and dripping from the bath.
  enum class Look { wavy, wet };

  explicit SmallNoodle(Look look) : FoodCharacter({"bone/noodle/mt_dh", ""}, Side::right), look_(look) {}

  void playBreathAction();
  /// Waves hello, breathes again and then calls `then`.
  void waveHello(Callback then);
  /// Footsteps, until `stopFootsteps`.
  void walkSound();

 protected:
  void onRender() override;

  void straightenBody() { bone("mt_st_z").setSkin("mt_st_z"); }
  /// It casts a shadow only on the floor.
  void setOnFloor(bool onFloor) { bone("mt_yz").setVisible(onFloor); }

 private:
  Look look_;
};

}  // namespace nibbleton::noodle
