#pragma once

#include <algorithm>
#include <span>

#include "engine/core/geometry.h"

namespace engine {

constexpr Vec2 leftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// The offset from `at` to the left edge of a ribbon of half-width 1 that comes from `before` and goes on to
/// `after`. It grows in a bend, so that the ribbon keeps its width, but never to a spike.
inline Vec2 mitre(Vec2 before, Vec2 at, Vec2 after) {
  const Vec2 in = (at - before).normalized(), out = (after - at).normalized();
  const Vec2 along = in + out == Vec2{} ? in : (in + out).normalized();
  return leftOf(along) / std::max({dot(along, in), dot(along, out), 0.5});
}

/// The same at point `i` of an open line.
inline Vec2 mitre(std::span<const Vec2> line, size_t i) {
  return mitre(line[i == 0 ? i : i - 1], line[i], line[std::min(i + 1, line.size() - 1)]);
}

}  // namespace engine
