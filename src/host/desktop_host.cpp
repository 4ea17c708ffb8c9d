/*
 * Runs the game in an SDL window. A loop turns the time that has passed into whole game steps,
 * draws one picture after them and sleeps when no step is due. SDL events go through one switch,
 * which passes touches, the back key and window changes on to the engine. `state_` steers it all:
 * in the background the loop just waits for events, without stepping, and once closed the state
 * does not change again, so the loop ends.
 */
#include "host/desktop_host.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/renderer.h"
#include "framework/app.h"
#include "host/frame_clock.h"
#include "host/toast.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Fingers on the screen are numbered from 1 up, so the mouse shares its number with none of them.
constexpr int kMouseFinger = 0;
constexpr int kToastZ = 1000;
constexpr int kBackgroundWakeMs = 100;

}  // namespace

DesktopHost::DesktopHost(Window& window, const Config& config) : LocalHost(config), window_(window) {
  engine().renderer().attach(window.handle());
  engine().audio().setDevice(engine::openMixerDevice());
  engine().journal().listen([](std::string_view event, std::string_view value) {
    if (event == "scene" || event == "status" || event == "saved") engine::log::info("{} {}", event, value);
  });
}

void DesktopHost::run() {
  window_.show();
  SDL_GL_SetSwapInterval(1);
  FrameClock frames;
  auto last = Clock::now();
  while (state_ != State::closed && !hasEnded()) {
    SDL_Event event;
    if (isInBackground()) {
      // SDL waits on X11 through signals, so a quit asked for by SIGTERM would wait for the next X event.
      if (SDL_WaitEventTimeout(&event, kBackgroundWakeMs)) handle(event);
      // Time spent in the background must not count as played. Without this the first round after
      // it would try to catch up.
      last = Clock::now();
      continue;
    }
    while (SDL_PollEvent(&event)) handle(event);

    const auto now = Clock::now();
    // The exchange stores the new time and hands back the old one, so the time that steps and
    // drawing take counts towards the next round. A stall of 0.1 s would be 6 steps, which the
    // clock cuts to 4.
    const int steps = frames.advance(Duration(now - std::exchange(last, now)).count());
    for (int step = 0; step < steps; ++step) tick();
    if (steps > 0) {
      draw();
      // The time noted covers the steps, the drawing and the buffer swap, but not the events
      // handled before them.
      engine().renderer().noteFrame(Duration(Clock::now() - now).count());
    } else {
      // With half a step owed this sleeps for 0.5 / 60 s, about 8 ms, instead of spinning.
      std::this_thread::sleep_for(Duration(frames.secondsToNextStep()));
    }
  }
}

void DesktopHost::handle(const SDL_Event& event) {
  engine::TouchDispatcher& touches = engine().touches();
  switch (event.type) {
    case SDL_QUIT: state_ = State::closed; break;
    case SDL_APP_WILLENTERBACKGROUND: setInBackground(true); break;
    case SDL_APP_DIDENTERFOREGROUND: setInBackground(false); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN:
      // A key held down sends repeats, which would go back several times or flicker in and out of
      // full screen.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) pressBack();
      if (event.key.keysym.sym == SDLK_F11) window_.toggleFullScreen();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A click wakes the game even if no focus event has come yet, and it must do so before the
      // touch goes down.
      setInBackground(false);
      if (event.button.button == SDL_BUTTON_LEFT) {
        touches.down(kMouseFinger, mousePoint(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.state & SDL_BUTTON_LMASK) {
        touches.move(kMouseFinger, mousePoint(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) touches.up(kMouseFinger);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
  }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: app().director().resize(window_.pixels()); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    // Minimising often brings both events; the second changes nothing, since the state is already
    // set.
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: setInBackground(false); break;
    case SDL_WINDOWEVENT_EXPOSED:
      // The loop draws nothing in the background, so an uncovered window has to be painted here.
      // During play the next step repaints it anyway.
      if (isInBackground()) draw();
      break;
  }
}

void DesktopHost::handleFinger(const SDL_TouchFingerEvent& event) {
  // A finger on a touchpad moves the mouse; it is not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  // Finger ids are unique just within one device, so the device is part of the key.
  const std::pair key{event.touchId, event.fingerId};
  // SDL gives finger positions as shares of the window from 0 to 1, so they need no division as
  // the mouse's do.
  const engine::Vec2 point = toScreen({event.x, event.y}, window_.pixels(), engine().screen());
  if (event.type == SDL_FINGERDOWN) {
    setInBackground(false);
    // A finger that is already known keeps its number. `nextFinger_` goes up even then, which
    // leaves gaps but gives no number twice.
    engine().touches().down(fingers_.try_emplace(key, nextFinger_++).first->second, point);
    return;
  }
  const auto finger = fingers_.find(key);
  // Going to the background forgets all fingers, so one that was held down meanwhile is ignored
  // until it is lifted and put down again.
  if (finger == fingers_.end()) return;
  // A lift also carries a position, so the touch moves there before it ends.
  engine().touches().move(finger->second, point);
  if (event.type == SDL_FINGERUP) {
    engine().touches().up(finger->second);
    fingers_.erase(finger);
  }
}

void DesktopHost::setInBackground(bool background) {
  // Closed is final: a focus event that follows the quit must not set the game playing again.
  if (state_ == State::closed || background == isInBackground()) return;
  state_ = background ? State::background : State::playing;
  engine().audio().setSuspended(background);
  if (background) {
    // Lifts that happen in the background may not reach the window, so every touch ends now.
    // Clearing the map keeps a late lift from ending a touch twice.
    engine().touches().upAll();
    fingers_.clear();
  }
}

engine::Vec2 DesktopHost::mousePoint(int x, int y) const {
  const engine::Size size = window_.size();
  // Half a unit aims at the middle of the mouse position: in a window 1280 wide, x = 0 gives 0.5 /
  // 1280 and x = 1279 gives 1279.5 / 1280. The division uses `size()`, as mouse events are not in
  // pixels on a HiDPI display.
  return toScreen({(x + 0.5) / size.width, (y + 0.5) / size.height}, window_.pixels(), engine().screen());
}

void DesktopHost::draw() {
  engine().renderer().drawFrame();
  SDL_GL_SwapWindow(window_.handle());
}

std::string DesktopHost::deviceLanguage() const {
  // SDL hands over the list as one block that the caller frees. It ends with an entry whose
  // language is null, so an empty list is caught below.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language) return LocalHost::deviceLanguage();
  const std::string language = locales->language, country = locales->country ? locales->country : "";
  // "zh" with "TW" becomes "zht", while "zh" with "CN" or with no country stays "zh".
  const bool traditional = language == "zh" && (country == "TW" || country == "HK" || country == "MO");
  return traditional ? "zht" : language;
}

void DesktopHost::showToast(std::string_view text) {
  LocalHost::showToast(text);
  // The earlier toast goes first, so that two do not lie on top of each other.
  toast_.remove();
  toast_ = engine().stage().addAt<Toast>(kToastZ, std::string(text));
}

}  // namespace host
