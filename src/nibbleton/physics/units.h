#pragma once

#include <numbers>

#include "engine/core/geometry.h"

namespace nibbleton {

/// Design pixels a metre.
inline constexpr double kPtmRatio = 32;
/// Degrees times this are radians.
inline constexpr double kToPi = std::numbers::pi / 180;
/// Radians times this are degrees.
inline constexpr double kToD = 180 / std::numbers::pi;

/// A vector in the simulation's own units. A type apart, so that pixels cannot be passed for it.
struct Metres {
  double x = 0;
  double y = 0;

  friend constexpr Metres operator+(Metres a, Metres b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Metres operator-(Metres a, Metres b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr bool operator==(Metres, Metres) = default;
};

/// The same numbers, not scaled.
constexpr Metres ccpToVec(engine::Vec2 point) { return {point.x, point.y}; }
constexpr Metres ccpToVecRatio(engine::Vec2 pixels) { return {pixels.x / kPtmRatio, pixels.y / kPtmRatio}; }
constexpr engine::Vec2 vecToCcpRatio(Metres metres) { return {metres.x * kPtmRatio, metres.y * kPtmRatio}; }

}  // namespace nibbleton
