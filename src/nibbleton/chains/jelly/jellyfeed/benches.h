#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::jelly {

struct Bench {
  Vec2 position, seatArea, seat;
  int z;  ///< During the meal; its jelly is one above.
  Side exit;
  int walkCycles;
};

inline constexpr std::array kBenches{
    Bench{{175.7, 209.4}, {164.3, 244.6}, {176.4, 306.8}, 5, Side::left, 1},
    Bench{{377.7, 272.2}, {372.7, 308.4}, {377.9, 371.0}, 2, Side::left, 2},
    Bench{{584.1, 270.7}, {580.9, 307.5}, {582.6, 368.0}, 2, Side::right, 2},
    Bench{{787.8, 207.0}, {781.7, 242.9}, {787.0, 306.0}, 5, Side::right, 1},
};

}  // namespace nibbleton::jelly
