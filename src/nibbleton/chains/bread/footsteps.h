#pragma once

#include "nibbleton/toolkit/step.h"
#include "sounds/bread.h"

namespace nibbleton::bread {

/// Most walks sound a footstep this much more often than their move repeats.
inline constexpr Seconds kFootstepLead = 0.1;

/// `count` footsteps, the first at once.
inline Action footsteps(int count, Seconds gap) {
  return repeat(count, sequence(effect(fx::footstep), delay(gap)));
}

}  // namespace nibbleton::bread
