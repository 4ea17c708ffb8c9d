#pragma once

#include <functional>
#include <utility>

#include "engine/action/action.h"

namespace nibbleton {

/// Lets one thing happen at a time, such as one food greeting while the others walk on by.
class OneAtATime {
 public:
  using Act = std::function<void(engine::Callback done)>;

  /// Calls `act`, whose `done` ends the turn and calls `then`; while another has the turn, calls only `then`.
  void take(const Act& act, engine::Callback then) {
    if (std::exchange(taken_, true)) return then();
    act([this, then = std::move(then)] {
      taken_ = false;
      then();
    });
  }

 private:
  bool taken_ = false;
};

}  // namespace nibbleton
