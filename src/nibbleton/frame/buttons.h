#pragma once

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// From the edge of the screen to the middle of a corner button.
inline constexpr double kButtonMargin = 60;

inline double getButtonX_Right(const Screen& screen) { return screen.width - kButtonMargin; }

/// Adds the "on we go" button to the top right corner of `layer`. A finger coming down on it ends whatever
/// the button was doing, calls `pressed` and lifts the package's touch lock.
Node& addNextButton(StepLayer& layer, int z, Callback pressed);

}  // namespace nibbleton
