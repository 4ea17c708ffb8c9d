/*
 * Finds the nearest free place and strikes it off the list, so that later calls choose among the
 * rest.
 */
#include "nibbleton/toolkit/drop_targets.h"

#include <algorithm>

namespace nibbleton {

std::optional<int> DropTargets::take(Vec2 position) {
  const auto away = [position](const Target& target) { return distance(target.position, position); };
  const auto nearest = std::ranges::min_element(free_, {}, away);
  // The test for an empty list must come first, as there is then no target to measure.
  if (nearest == free_.end() || away(*nearest) >= reach_) return std::nullopt;
  const int no = nearest->no;
  free_.erase(nearest);
  ++taken_;
  return no;
}

}  // namespace nibbleton
