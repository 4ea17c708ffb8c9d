/*
 * Builds the sound of a walk as one sequence of waits and steps, then repeats it a set number of
 * times or for ever.
 */
#include "nibbleton/toolkit/footsteps.h"

namespace nibbleton {
namespace {

engine::Action oneCycle(Effect step, const Gait& gait) {
  std::vector<engine::Action> parts;
  for (const engine::Seconds wait : gait.waits) {
    // The first wait has no step before it, so n waits give n - 1 steps.
    if (!parts.empty()) parts.push_back(effect(step));
    parts.push_back(engine::delay(wait));
  }
  return engine::sequence(std::move(parts));
}

}  // namespace

engine::Action footsteps(Effect step, const Gait& gait, int cycles) {
  return engine::repeat(cycles, oneCycle(step, gait));
}

engine::Action footsteps(Effect step, const Gait& gait) { return engine::forever(oneCycle(step, gait)); }

}  // namespace nibbleton
