/*
 * Ties the parts of a run together and steps them in a fixed order: the engine, then the queued
 * scene changes, then the freeing of removed nodes.
 */
#include "framework/app.h"

#include "engine/input/touch_dispatcher.h"

namespace zq {

App::App(Host& host, const Config& config)
    : host_(host),
      dataFolder_(config.dataFolder),
      engine_(config.engine),
      store_(config.dataFolder, engine_.journal()),
      texts_(config.engine.root / "res/lang", engine_.journal()),
      errors_(host, engine_.journal(),
              [this] {
                const Scene* scene = director_.getRunningScene();
                return scene ? std::optional(scene->name()) : std::nullopt;
              }),
      director_(engine_) {
  // The bare `throw` rethrows the exception in flight, so the hook must be called from inside a
  // catch block.
  engine_.setErrorHook([this](const std::exception&) { errors_.protectedCall([] { throw; }); });
  engine_.touches().setLock(
      [this] { return locks_.touchLock || locks_.globalTouchLock || director_.isChanging(); });
}

void App::tick() {
  engine_.tick();
  director_.update();
  engine_.freeRemoved();
}

}  // namespace zq
