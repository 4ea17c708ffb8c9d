#include "engine/action/scheduler.h"

#include "engine/engine.h"

namespace engine {

bool ActionHandle::running() const {
  const auto run = run_.lock();
  return run && !run->stopped;
}

void ActionHandle::stop() const {
  if (const auto run = run_.lock()) run->stopped = true;
}

ActionHandle Scheduler::start(Node& node, const Action& action, Phase phase) {
  Runs& runs = phase == Phase::actions ? actions_ : tickers_;
  return ActionHandle(runs.emplace_back(std::make_shared<ActionRun>(ActionRun{&node, action.start()})));
}

void Scheduler::tick() {
  step(actions_);
  step(tickers_);
}

void Scheduler::step(Runs& runs) {
  // Callbacks append to the list; what they start waits for the next tick.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    ActionRun& run = *runs[i];
    if (run.stopped) continue;
    bool goesOn = false;  // Stays false if the step throws.
    engine_.guard([&] { goesOn = !run.motion->advance({*run.node, run.stopped}, kTick); });
    if (!goesOn) run.stopped = true;
  }
  std::erase_if(runs, [](const auto& run) { return run->stopped; });
}

}  // namespace engine
