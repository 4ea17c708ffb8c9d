#include "nibbleton/characters/food_character.h"

namespace nibbleton {

void FoodCharacter::startFootsteps(Effect footstep, Seconds interval) {
  if (!footsteps_.running()) footsteps_ = cycle(effect(footstep), delay(interval));
}

int FoodCharacter::stepsToLeave(Side side, double length) const {
  return int(std::ceil(dot(offScreen(*this, side) - position(), towards(side, 1)) / length));
}

Action FoodCharacter::take(const Stride& stride) {
  const Action travel =
      sequence(delay(stride.before), moveBy(stride.time, stride.offset), delay(stride.after));
  return stride.move.empty() ? travel : sequence(playing(stride.move), travel);
}

Action FoodCharacter::footfall(const Stride& stride, Effect footstep) {
  return sequence(delay(stride.before + stride.time), effect(footstep), delay(stride.after));
}

}  // namespace nibbleton
