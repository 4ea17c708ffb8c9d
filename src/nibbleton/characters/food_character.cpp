/*
 * Turns the steps of a walk into timed actions and into the waits between footsteps, so that
 * movement and sound come from the same strides.
 */
#include "nibbleton/characters/food_character.h"

namespace nibbleton {

void FoodCharacter::startFootsteps(Effect footstep, Seconds interval) {
  if (!footsteps_.running()) footsteps_ = run(footsteps(footstep, Gait::even(interval)));
}

int FoodCharacter::stepsToLeave(Side side, double length) const {
  // Rounded up, so that 250 still to go at a length of 100 gives 3 steps; it is zero or less once
  // the figure is past the edge.
  return int(std::ceil(dot(offScreen(*this, side) - position(), towards(side, 1)) / length));
}

Action FoodCharacter::take(const Stride& stride) {
  const Action travel =
      sequence(delay(stride.before), moveBy(stride.time, stride.offset), delay(stride.after));
  return stride.move.empty() ? travel : sequence(playing(stride.move), travel);
}

Gait FoodCharacter::gaitOf(std::initializer_list<Stride> strides) {
  Gait gait{{0}};
  for (const Stride& stride : strides) {
    // A stride adds to the open wait until it arrives, and its `after` opens the next, so n
    // strides leave n + 1 waits.
    gait.waits.back() += stride.before + stride.time;
    gait.waits.push_back(stride.after);
  }
  return gait;
}

}  // namespace nibbleton
