/*
 * Fixes where the four benches stand and how a jelly leaves each of them. The entries are in seat
 * order, and seat n reads entry n - 1, so moving an entry renumbers its seat.
 */
#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::jelly {

struct Bench {
  // The first is where the bench is drawn, the second its drop target and the third where the
  // jelly sits.
  Vec2 position, seatArea, seat;
  int z;  ///< During the meal; its jelly is one above.
  Side exit;
  int walkCycles;
};

// clang-format off
inline constexpr std::array kBenches{
    Bench{.position = {175.7, 209.4}, .seatArea = {164.3, 244.6}, .seat = {176.4, 306.8},
          .z = 5, .exit = Side::left, .walkCycles = 1},
    Bench{.position = {377.7, 272.2}, .seatArea = {372.7, 308.4}, .seat = {377.9, 371.0},
          .z = 2, .exit = Side::left, .walkCycles = 2},
    Bench{.position = {584.1, 270.7}, .seatArea = {580.9, 307.5}, .seat = {582.6, 368.0},
          .z = 2, .exit = Side::right, .walkCycles = 2},
    Bench{.position = {787.8, 207.0}, .seatArea = {781.7, 242.9}, .seat = {787.0, 306.0},
          .z = 5, .exit = Side::right, .walkCycles = 1},
};
// clang-format on

}  // namespace nibbleton::jelly
