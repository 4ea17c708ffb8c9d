#pragma once

#include "engine/action/action.h"

namespace nibbleton {

/// Counts those who have gone, so that a step goes on once the last of them has.
class Countdown {
 public:
  /// One more of `all` has gone: calls `last` if that was the last of them, and `another` (if any) otherwise.
  void count(int all, const engine::Callback& last, const engine::Callback& another = {}) {
    if (++gone_ == all) return last();
    if (another) another();
  }
  int gone() const { return gone_; }

 private:
  int gone_ = 0;
};

}  // namespace nibbleton
