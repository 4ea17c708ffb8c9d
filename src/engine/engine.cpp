/*
 * Builds the subsystems, drives them in a fixed order each tick, and frees removed nodes once the
 * callbacks of that tick are over.
 */
#include "engine/engine.h"

#include "engine/action/scheduler.h"
#include "engine/audio/audio.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_cache.h"

namespace engine {

// Members are initialised in the order of their declaration, so the stage is built last, when the
// subsystems already exist.
Engine::Engine(const Config& config)
    : screen_(Screen::fit(config.pixels)),
      random_(config.seed),
      files_(config.root),
      errorHook_([this](const std::exception& error) { journal_.error(error.what()); }),
      scheduler_(std::make_unique<Scheduler>(*this)),
      touches_(std::make_unique<TouchDispatcher>(*this)),
      audio_(std::make_unique<Audio>(*this)),
      skeletons_(std::make_unique<SkeletonCache>(files_, journal_)),
      textures_(std::make_unique<TextureCache>(files_, journal_)),
      renderer_(std::make_unique<Renderer>(*this)),
      stage_(make<Node>()) {}

// Empties the stage while all members are still alive.
Engine::~Engine() { stage_->removeChildren(); }

void Engine::tick() {
  // Counted first, so now() already gives one kTick during the first tick.
  ++ticks_;
  touches_->tick();
  scheduler_->tick();
  audio_->tick();
  renderer_->reportWritten();
  freeRemoved();
  textures_->trim();
}

// The list is moved out before it is cleared, so destructors add to a fresh one; the loop runs
// until a pass adds nothing.
void Engine::freeRemoved() {
  // A destructor may remove further nodes.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

// Only exceptions derived from std::exception are caught; others, and what the hook itself throws,
// reach the caller.
void Engine::guard(const Callback& call) {
  try {
    call();
  } catch (const std::exception& error) {
    errorHook_(error);
  }
}

}  // namespace engine
