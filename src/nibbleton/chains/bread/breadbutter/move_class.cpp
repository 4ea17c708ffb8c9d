#include "nibbleton/chains/bread/breadbutter/move_class.h"

#include <algorithm>
#include <cmath>

namespace nibbleton::bread {
namespace {

constexpr double kCornerRadius = 40;
constexpr double kHelpStep = 5;

/// Left, right, up or down, whichever is nearest to `way`. A diagonal counts as level.
Vec2 mainAxis(Vec2 way) {
  if (std::abs(way.x) >= std::abs(way.y)) return {std::copysign(1.0, way.x), 0};
  return {0, std::copysign(1.0, way.y)};
}

}  // namespace

void MoveClass::judgeDrawMove(Vec2 drag) {
  if (isComplete()) return;
  const Vec2 point1 = passed().back(), point2 = ahead().front(), axis = mainAxis(point2 - point1);
  const double step = turnsEarly(drag) ? kHelpStep : std::max(0.0, dot(drag, axis));
  const double part = (dot(position_ - point1, axis) + step) / dot(point2 - point1, axis);
  position_ = part < 1 ? lerp(point1, point2, part) : point2;
  if (part >= 1) ++index_;
}

// Near a corner, a drag that already goes the next segment's way helps the point to the corner.
bool MoveClass::turnsEarly(Vec2 drag) const {
  const Vec2 corner = ahead().front();
  const Vec2 axis = mainAxis(corner - passed().back()), next = mainAxis(crtMovePoints_[index_ + 2] - corner);
  return distance(position_, corner) < kCornerRadius && dot(axis, next) == 0 &&
         dot(drag, next) > std::abs(dot(drag, axis));
}

}  // namespace nibbleton::bread
