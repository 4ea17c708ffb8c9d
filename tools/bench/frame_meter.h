#pragma once

#include "engine/engine.h"
#include "host/window.h"

namespace bench {

inline constexpr engine::Size kDisplay{1920, 1080};

struct FrameCost {
  double ownMs = 0;     ///< Update and batching.
  double ownCpuMs = 0;  ///< The same, counting only while the main thread ran.
  double wholeMs = 0;
  int drawCalls = 0;
  int switches = 0;  ///< Of frame buffer.
  double scale = 1;  ///< Of the frame buffer drawn into, to the window's.
};

/// Really draws frames, in a window without vsync, and times them. Without a display the window is an
/// offscreen one. The meter must outlive the engine attached to it.
class FrameMeter {
 public:
  FrameMeter();

  void attach(engine::Engine& engine);
  FrameCost measure(const engine::Callback& tick);

 private:
  host::Window window_;
  engine::Engine* engine_ = nullptr;
};

}  // namespace bench
