#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

/// The springy move of the chain's boards, plates and vegetables.
inline Action springBy(Seconds time, Vec2 offset, double period = 0.8) {
  return eased(Ease::elasticOut, moveBy(time, offset), period);
}

}  // namespace nibbleton::hamburg
