#pragma once

#include "nibbleton/toolkit/step.h"
#include "sounds/bread.h"

namespace nibbleton::bread {

/// Most walks sound a footstep this much more often than their move repeats.
inline constexpr Seconds kFootstepLead = 0.1;

/// `count` of the bread's footsteps, the first at once.
inline Action footsteps(int count, Seconds gap) {
  return nibbleton::footsteps(fx::footstep, Gait::even(gap), count);
}

}  // namespace nibbleton::bread
