#include "engine/engine.h"

#include "engine/action/scheduler.h"
#include "engine/input/touch_dispatcher.h"

namespace engine {

Engine::Engine(const Config& config)
    : screen_(Screen::fit(config.pixels)),
      random_(config.seed),
      files_(config.root),
      errorHook_([this](const std::exception& error) { journal_.error(error.what()); }),
      scheduler_(std::make_unique<Scheduler>(*this)),
      touches_(std::make_unique<TouchDispatcher>(*this)),
      stage_(make<Node>()) {}

Engine::~Engine() { stage_->removeChildren(); }

void Engine::tick() {
  ++ticks_;
  touches_->tick();
  scheduler_->tick();
  freeRemoved();
}

void Engine::freeRemoved() {
  // A destructor may remove further nodes.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Engine::guard(const Callback& call) {
  try {
    call();
  } catch (const std::exception& error) {
    errorHook_(error);
  }
}

}  // namespace engine
