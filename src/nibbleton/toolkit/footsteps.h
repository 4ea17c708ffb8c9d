#pragma once

#include <vector>

#include "engine/action/words.h"
#include "nibbleton/services/audible.h"

namespace nibbleton {

/// One cycle of a walk as it sounds: its waits, with a footstep between each two of them. `{{0.2, 0.6, 0.2}}`
/// waits 0.2 s, steps, waits 0.6 s, steps and waits 0.2 s more.
struct Gait {
  std::vector<engine::Seconds> waits;

  /// A footstep at once, then one every `gap`.
  static Gait even(engine::Seconds gap) { return {{0, gap}}; }
};

/// `cycles` cycles of the gait's footsteps.
engine::Action footsteps(Effect step, const Gait& gait, int cycles);
/// Footsteps until the action is stopped.
engine::Action footsteps(Effect step, const Gait& gait);

}  // namespace nibbleton
