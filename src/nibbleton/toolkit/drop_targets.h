#pragma once

#include <optional>
#include <vector>

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// Places that take one dropped thing each: seats, slots, holders.
class DropTargets {
 public:
  struct Target {
    int no;
    Vec2 position;
  };

  explicit DropTargets(double reach) : reach_(reach) {}

  void add(Target target) { free_.push_back(target); }
  const std::vector<Target>& free() const { return free_; }
  int takenCount() const { return taken_; }

  /// Takes the nearest free target that is less than the reach from `position`, of two equally near the one
  /// added first, and gives its number.
  std::optional<int> take(Vec2 position);

 private:
  double reach_;
  std::vector<Target> free_;
  int taken_ = 0;
};

}  // namespace nibbleton
