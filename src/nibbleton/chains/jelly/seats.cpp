/*
 * Finds the seat for a dropped jelly and builds the jump onto it. A seat that is taken leaves the
 * free list, so it is not given out twice.
 */
#include "nibbleton/chains/jelly/seats.h"

#include "sounds/jelly.h"

namespace nibbleton::jelly {

std::optional<int> Seats::take(Vec2 position) {
  constexpr double kReach = 150;
  const auto away = [position](const Seat& seat) { return distance(seat.area, position); };
  const auto nearest = std::ranges::min_element(free_, {}, away);
  // With no free seat there is nothing to measure, so the test for the end comes first. A distance
  // of exactly 150 is already out of reach.
  if (nearest == free_.end() || away(*nearest) >= kReach) return std::nullopt;
  // The number is copied before the erase, which makes the iterator invalid.
  const int no = nearest->no;
  free_.erase(nearest);
  return no;
}

Action sitDown(Vec2 seat) {
  return sequence(jumpTo(0.2, seat, 50), effect(fx::seated), particles("particle/sit.plist", {100, 5}));
}

}  // namespace nibbleton::jelly
