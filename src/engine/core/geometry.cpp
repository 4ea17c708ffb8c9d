/*
 * Inverts transforms, boxes transformed rectangles and blends colours.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace engine {

Affine Affine::inverse() const {
  constexpr double kFarAway = 1e12;
  const double det = determinant();
  // Dividing by a determinant this close to zero would blow up; the zero matrix sends every point
  // to the same far one instead.
  if (std::abs(det) < 1e-12) return {0, 0, 0, 0, kFarAway, kFarAway};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Affine::bounds(const Rect& rect) const {
  // Absolute values add up the reach of both sides: a 4 by 2 box turned a quarter, with |b| = |c|
  // = 1 and a = d = 0, becomes 2 by 4.
  return Rect::around(*this * rect.centre(), {std::abs(a * rect.width) + std::abs(c * rect.height),
                                              std::abs(b * rect.width) + std::abs(d * rect.height)});
}

Color lerp(Color from, Color to, double t) {
  const auto mix = [t](double a, double b) {
    // Clamped before the narrowing, since t may overshoot: from 200 to 250 at t = 2 gives 300,
    // kept at 255.
    return std::uint8_t(std::lround(std::clamp(std::lerp(a, b, t), 0.0, 255.0)));
  };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
