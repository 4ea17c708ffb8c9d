#pragma once

#include <memory>
#include <vector>

#include "engine/action/action.h"

namespace engine {

class Engine;

struct ActionRun {
  Node* node;  ///< Not to be touched once `stopped`: a node stops its runs before it goes.
  std::unique_ptr<Motion> motion;
  bool stopped = false;
};

/// Steps every running action once a tick, in starting order.
class Scheduler {
 public:
  /// Ticking nodes go after the actions, so that they see where those have put things.
  enum class Phase { actions, tickers };

  explicit Scheduler(Engine& engine) : engine_(engine) {}

  ActionHandle start(Node& node, const Action& action, Phase phase = Phase::actions);
  void tick();

 private:
  using Runs = std::vector<std::shared_ptr<ActionRun>>;

  void step(Runs& runs);

  Engine& engine_;
  Runs actions_;
  Runs tickers_;
};

}  // namespace engine
