#include "host/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/renderer.h"

namespace host {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

[[noreturn]] void fail(const std::string& reason) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("cannot open a window: " + reason);
}

// Without a display SDL falls back on a driver that shows nothing, where the game would run unseen.
bool isUnaskedStandIn(std::string_view driver) {
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Without a window manager, an X11 window that asks for the full screen keeps its size while SDL takes it to
// have the screen's, and the game would draw for a screen that it does not have.
bool hasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return true;
  Display* display = system.info.x11.display;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* value = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                        AnyPropertyType, &type, &format, &count, &left, &value);
  if (value) XFree(value);
  return status == Success && count > 0;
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
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow("Nibbleton", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                             int(size.height), flags);
  if (!window_) fail(SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
  // The first scene is laid out before the window shows, and either way of filling the screen gives the
  // window its size at once.
  if (fullScreen) toggleFullScreen();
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
  if (filledByHand_) {
    filledByHand_ = false;
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  if (full || hasWindowManager(window_)) {
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // With nobody to ask, the window covers the screen by itself.
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) != 0) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  filledByHand_ = true;
  SDL_SetWindowPosition(window_, screen.x, screen.y);
  SDL_SetWindowSize(window_, screen.w, screen.h);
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
