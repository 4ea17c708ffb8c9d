#include "host/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/render/renderer.h"

namespace host {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

[[noreturn]] void fail(std::string reason) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("cannot open a window: " + reason);
}

// Without a display SDL falls back on a driver that shows nothing, where the game would run unseen.
bool isUnaskedStandIn(std::string_view driver) {
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Window(engine::Size size, bool fullScreen) {
  // Fingers and the mouse are each handled as themselves; made-up twins would touch twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "Nibbleton");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(std::string("no display (") + SDL_GetError() + ")");
  if (isUnaskedStandIn(SDL_GetCurrentVideoDriver())) fail("no display (is DISPLAY or WAYLAND_DISPLAY set?)");

  engine::Renderer::prepareWindow();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                       SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // The first scene is laid out before the window shows, so a full screen needs its size from the start.
  if (SDL_DisplayMode desktop; fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    size = {double(desktop.w), double(desktop.h)};
  }
  window_ = SDL_CreateWindow("Nibbleton", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                             int(size.height), flags);
  if (!window_) fail(SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
}

Window::~Window() {
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Size Window::size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {double(width), double(height)};
}

engine::Size Window::pixels() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {double(width), double(height)};
}

void Window::show() { SDL_ShowWindow(window_); }

void Window::toggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::setIcon(const char* file) {
  if (SDL_Surface* icon = IMG_Load(file)) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
}

engine::Vec2 toScreen(engine::Vec2 share, engine::Size pixels, const engine::Screen& screen) {
  const engine::Rect shown = screen.viewport(pixels);
  const engine::Vec2 pixel{share.x * pixels.width, (1 - share.y) * pixels.height};
  return screen.rect().clamp(
      {(pixel.x - shown.x) / shown.width * screen.width, (pixel.y - shown.y) / shown.height * screen.height});
}

}  // namespace host
