#pragma once

#include <vector>

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton::bread {

enum class Turn { clockwise, counterClockwise };

/// The way round the face of bread 1 to 3, on the screen. It ends with its first three points again.
std::vector<Vec2> outline(int breadId, Turn turn, const Screen& screen);

}  // namespace nibbleton::bread
