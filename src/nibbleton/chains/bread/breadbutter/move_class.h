#pragma once

#include <span>
#include <vector>

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton::bread {

/// Keeps a dragged point on a path. The point goes only forward, and of each drag only the part along the
/// present segment's main axis counts. The path's last point is never reached: it only gives a direction.
class MoveClass {
 public:
  /// At least three points, no two neighbours alike.
  explicit MoveClass(std::vector<Vec2> path)
      : crtMovePoints_(std::move(path)), position_(crtMovePoints_.at(0)) {}

  Vec2 position() const { return position_; }
  /// The corners behind the point, the start among them, and those still to reach.
  std::span<const Vec2> passed() const { return std::span(crtMovePoints_).first(index_ + 1); }
  std::span<const Vec2> ahead() const {
    return std::span(crtMovePoints_).subspan(index_ + 1, crtMovePoints_.size() - index_ - 2);
  }
  bool isComplete() const { return ahead().empty(); }

  /// One step of a drag. It stops at the next corner, and the rest of it is dropped.
  void judgeDrawMove(Vec2 drag);

 private:
  bool turnsEarly(Vec2 drag) const;

  std::vector<Vec2> crtMovePoints_;
  std::size_t index_ = 0;
  Vec2 position_;
};

}  // namespace nibbleton::bread
