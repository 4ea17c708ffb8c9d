#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::jelly {

inline constexpr int kJellies = 4;

/// The places that jellies can be dropped on, one jelly each.
class Seats {
 public:
  struct Seat {
    int no;     ///< 1 to 4, from the left.
    Vec2 area;  ///< What a dropped jelly's position is measured against.
  };

  void add(Seat seat) { free_.push_back(seat); }
  const std::vector<Seat>& free() const { return free_; }
  bool anyTaken() const { return free_.size() < kJellies; }

  /// Takes the nearest free seat within reach of `position` and gives its number.
  std::optional<int> take(Vec2 position);

 private:
  std::vector<Seat> free_;
};

/// The little jump onto a seat, with its sparkle.
Action sitDown(Vec2 seat);

}  // namespace nibbleton::jelly
