/*
 * Times one frame at a time: the update, the drawing, then the swap and finish. `attach` has to
 * come before `measure`, which draws through the engine stored there.
 */
#include "bench/frame_meter.h"

#include <SDL.h>

#include "bench/samples.h"
#include "engine/core/spent.h"
#include "engine/render/renderer.h"

namespace bench {
namespace {

host::Window openWindow() {
  // Otherwise SDL turns an interrupt into a quit event, which `measure` would throw away with the
  // rest.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  return host::Window(kDisplay);
}

}  // namespace

FrameMeter::FrameMeter() : window_(openWindow()) {}

void FrameMeter::attach(engine::Engine& engine) {
  engine_ = &engine;
  engine.renderer().attach(window_.handle());
  window_.show();
  // Applies to the current GL context, and keeps the swap from waiting for the display's refresh.
  SDL_GL_SetSwapInterval(0);
}

FrameCost FrameMeter::measure(const engine::Callback& tick) {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  const Stopwatch watch;
  const engine::Spent begun = engine::Spent::now();
  tick();
  const engine::Spent update = engine::Spent::now() - begun;
  // Read before drawing starts, so that `ownMs` adds only the renderer's own share, not the swap
  // or finish.
  const double updateMs = watch.milliseconds();
  const auto drawn = engine_->renderer().drawFrame();
  SDL_GL_SwapWindow(window_.handle());
  engine_->renderer().finish();
  const double wholeMs = watch.milliseconds();
  engine_->renderer().noteFrame(wholeMs / 1000);
  return {.ownMs = updateMs + drawn.ownWork * 1000,
          .ownCpuMs = std::chrono::duration<double, std::milli>(update.cpu).count() + drawn.ownCpu * 1000,
          .wholeMs = wholeMs,
          .drawCalls = drawn.drawCalls,
          .switches = drawn.switches,
          .scale = drawn.scale};
}

}  // namespace bench
