#pragma once

#include "engine/core/geometry.h"
#include "engine/core/screen.h"

struct SDL_Window;

namespace host {

/// A resizable HiDPI window that is ready for the renderer. It must outlive the game that draws into it.
class Window {
 public:
  /// Starts hidden. Throws when there is no display.
  explicit Window(engine::Size size, bool fullScreen = false);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Window* handle() const { return window_; }
  /// In the units of mouse events, which on a HiDPI display are larger than pixels.
  engine::Size size() const;
  engine::Size pixels() const;

  void show();
  /// Fills the screen, or gives the window back its earlier size and place.
  void toggleFullScreen();
  void setIcon(const char* file);

 private:
  struct Place {
    int x = 0, y = 0, w = 0, h = 0;
  };

  SDL_Window* window_ = nullptr;
  bool filledByHand_ = false;
  Place windowed_;
};

/// Where a point of a window lies on the game's screen. `share` counts from the window's top left corner,
/// (0, 0), to its bottom right, (1, 1). A point in a bar counts as on the nearest edge.
engine::Vec2 toScreen(engine::Vec2 share, engine::Size pixels, const engine::Screen& screen);

}  // namespace host
