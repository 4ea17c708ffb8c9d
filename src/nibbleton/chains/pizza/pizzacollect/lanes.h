#pragma once

#include <array>

namespace nibbleton::pizza {

/// One of the four places where ingredients fall. Both are x on the canvas.
struct Lane {
  double stop;
  double drop;
};

inline constexpr std::array kLanes{Lane{217, 220}, Lane{427, 436}, Lane{630, 650}, Lane{844, 838}};
/// Lanes count from 1 at the left.
inline constexpr int kStartLane = 2, kGuidedLane = 3;

}  // namespace nibbleton::pizza
