// The smallest host app: a window with the game in it, the mouse as a finger, Esc as the back key.
// usage: small_host [SECONDS]; with SECONDS it ends then, and fails unless the first scene had appeared.
#include <SDL.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/renderer.h"
#include "framework/app.h"
#include "nibbleton/package.h"
#include "shell/shell.h"

// Runs one game package in a desktop window through SDL. The app reports back to this host, whose
// two flags steer main: ended stops the loop, and shown decides the exit code of a timed run. Each
// turn of the loop passes the waiting input to the app, ticks it, draws, swaps and then sleeps
// until the next tick is due.
struct SmallHost : zq::Host {
  zq::Platform platform() const override { return zq::Platform::desktop; }
  // The record is handed over once; the exchange leaves null behind, and later calls get that.
  nlohmann::json getGameInfo() override { return std::exchange(record, nullptr); }
  std::string deviceLanguage() const override { return "en"; }
  std::string getVersionName() const override { return "1.0.0"; }
  double soundDuration(std::string_view, double fallback) override { return fallback; }
  void appStatus(zq::AppStatus status) override {
    std::printf("status %d\n", int(status));
    shown |= status == zq::AppStatus::shown;
    ended |= status == zq::AppStatus::ended;
  }
  void showToast(std::string_view text) override {
    std::printf("toast %.*s\n", int(text.size()), text.data());
  }

  nlohmann::json record = {{"ident", "nibbleton"}, {"type", 1}, {"scene", ""}, {"first", "0"}};
  bool shown = false, ended = false;
};

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::stod(argv[1]) : 1e9;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  engine::Renderer::prepareWindow();
  SDL_Window* window = SDL_CreateWindow("Small host", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960,
                                        540, SDL_WINDOW_OPENGL);
  if (!window) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
  // Declared outside the block because it is read after it. The end of the block destroys the
  // shell, the packages and the app, in that order, while the window and SDL still exist.
  SmallHost host;
  {
    const char* home = SDL_getenv("HOME");
    zq::App app(host, {.engine = {.root = RESOURCE_ROOT, .pixels = {960, 540}},
                       .dataFolder = std::string(home ? home : "/tmp") + "/.local/share/small_host"});
    app.engine().renderer().attach(window);
    app.engine().audio().setDevice(engine::openMixerDevice());
    zq::Packages packages;
    packages.add(nibbleton::package());
    shell::Shell shell(app, packages);
    shell.startup();

    // Sixty ticks a second, each on this thread; the game's screen fills the window, which keeps its size.
    const engine::Screen& screen = app.engine().screen();
    // SDL counts y downwards from the top, the game upwards from the bottom: a click at (480, 135)
    // lands at half the screen's width and three quarters of its height.
    const auto finger = [&](int x, int y) {
      return engine::Vec2{x * screen.width / 960, (540 - y) * screen.height / 540};
    };
    for (Uint64 start = SDL_GetTicks64(), tick = 0; !host.ended && tick < seconds * 60; ++tick) {
      for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) host.ended = true;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) app.director().pressBack();
        if (event.type == SDL_MOUSEBUTTONDOWN)
          app.engine().touches().down(0, finger(event.button.x, event.button.y));
        // The state holds the buttons that are down; without this test, mere hovering would drag
        // the finger.
        if (event.type == SDL_MOUSEMOTION && event.motion.state)
          app.engine().touches().move(0, finger(event.motion.x, event.motion.y));
        if (event.type == SDL_MOUSEBUTTONUP) app.engine().touches().up(0);
      }
      app.tick();
      app.engine().renderer().drawFrame();
      SDL_GL_SwapWindow(window);
      // Counted from the start and not from the last frame, so that rounding does not add up: the
      // first ticks fall due after 16, 33 and 50 ms. Late frames skip the sleep until the loop has
      // caught up.
      if (const Uint64 due = start + (tick + 1) * 1000 / 60; SDL_GetTicks64() < due)
        SDL_Delay(Uint32(due - SDL_GetTicks64()));
    }
    if (host.ended) shell.gameExit();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return argc > 1 && !host.shown;
}
