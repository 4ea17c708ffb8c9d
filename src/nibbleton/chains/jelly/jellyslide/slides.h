#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::jelly {

/// One slide, from its seat to the way off the carpet. Its number is also the colour id that it gives.
struct Slide {
  Vec2 seatArea, seat, foot, end, carpet;
  Vec2 pullFinger;
  const char* particle;
  Side exit;
  int walkCycles, footstepCycles, walkZ;
};

// The lanes in assets/jelly/slide.svg are drawn through these points.
// clang-format off
inline constexpr std::array kSlides{
    Slide{.seatArea = {229.4, 355.5}, .seat = {235.6, 326.0}, .foot = {182.7, -165.7}, .end = {151.4, -264.3},
          .carpet = {106.4, -518.7}, .pullFinger = {161.9, -452.1}, .particle = "particle/red.plist",
          .exit = Side::left, .walkCycles = 3, .footstepCycles = 1, .walkZ = 1},
    Slide{.seatArea = {389.4, 355.5}, .seat = {396.3, 325.1}, .foot = {375.9, -176.1}, .end = {361.3, -273.5},
          .carpet = {336.7, -590.5}, .pullFinger = {387.1, -513.8}, .particle = "particle/yellow.plist",
          .exit = Side::left, .walkCycles = 6, .footstepCycles = 2, .walkZ = 3},
    Slide{.seatArea = {549.4, 355.5}, .seat = {557.4, 325.2}, .foot = {575.0, -168.6}, .end = {590.4, -271.9},
          .carpet = {618.2, -544.8}, .pullFinger = {681.2, -470.8}, .particle = "particle/green.plist",
          .exit = Side::right, .walkCycles = 6, .footstepCycles = 2, .walkZ = 3},
    Slide{.seatArea = {709.4, 355.5}, .seat = {718.8, 325.9}, .foot = {776.3, -164.9}, .end = {815.1, -276.2},
          .carpet = {867.0, -508.6}, .pullFinger = {928.3, -431.1}, .particle = "particle/blue.plist",
          .exit = Side::right, .walkCycles = 3, .footstepCycles = 1, .walkZ = 1},
};
// clang-format on

}  // namespace nibbleton::jelly
