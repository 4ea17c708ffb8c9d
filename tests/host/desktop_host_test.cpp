/*
 * Tests the desktop host from its arithmetic up to a running toy game. The frame clock and the
 * mapping of points are called directly. The rest hands made-up SDL events to a DesktopHost on
 * SDL's offscreen driver, ticks it, and reads the effect from the stage.
 */
#include "host/desktop_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/app.h"
#include "host/frame_clock.h"
#include "host/locations.h"
#include "support/toy_game.h"

namespace host {
namespace {

using engine::Vec2;

TEST(FrameClock, KeepsSixtyStepsASecondAtAnyDisplayRate) {
  for (const int rate : {30, 60, 75, 144}) {
    FrameClock clock;
    int steps = 0;
    // Ten seconds make 600 steps at any rate: two a frame on average at 30 Hz, and none in some
    // frames at 144 Hz.
    for (int frame = 0; frame < 10 * rate; ++frame) steps += clock.advance(1.0 / rate);
    EXPECT_EQ(steps, 600) << rate;
  }
}

TEST(FrameClock, IgnoresJitterAndForgetsAStall) {
  FrameClock clock;
  for (int frame = 0; frame < 100; ++frame)
    EXPECT_EQ(clock.advance(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
  // The rest of the 30 seconds is dropped, as the single step of the next frame shows.
  EXPECT_EQ(clock.advance(30), FrameClock::kMaxSteps);
  EXPECT_EQ(clock.advance(1.0 / 60), 1);
}

TEST(Window, PointsInTheBarsCountAsOnTheEdge) {
  const engine::Screen screen = engine::Screen::fit({960, 540});
  // The picture is 1920 wide between bars of 960. 0.375 of 3840 is 1440, so 480 into the picture,
  // or 240 on the screen; a quarter down from the top is 405 from the bottom.
  EXPECT_EQ(toScreen({0.375, 0.25}, {3840, 1080}, screen), (Vec2{240, 405}));
  EXPECT_EQ(toScreen({0.1, 1}, {3840, 1080}, screen), (Vec2{0, 0}));
}

class DesktopHostTest : public testing::Test {
 protected:
  static Window openWindow() {
    // SDL reads the drivers when it starts, so they are set before the window exists.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    return Window({1920, 1080});
  }

  DesktopHostTest() { desktop_.launch({{"ident", "nibbleton"}, {"scene", "toy"}}); }

  void send(const SDL_Event& event) {
    desktop_.handle(event);
    desktop_.tick();
  }
  void finger(Uint32 type, SDL_FingerID id, Vec2 at) {
    // `at` counts from the bottom left of a 960 x 540 screen, SDL from the top left in fractions.
    send({.tfinger = {.type = type, .fingerId = id, .x = float(at.x / 960), .y = float(1 - at.y / 540)}});
  }
  void windowEvent(SDL_WindowEventID id) { send({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(id)}}); }
  engine::Node* node(std::string_view name) { return desktop_.engine().stage().find(name); }

  drive::ScratchFolder data_;
  // Must stay before `desktop_`, which is built from it and from `data_`.
  Window window_ = openWindow();
  DesktopHost desktop_{window_,
                       {.resourceRoot = findResourceRoot(),
                        .dataFolder = data_.path(),
                        .pixels = window_.pixels(),
                        .packages = support::toySetup().packages}};
};

TEST_F(DesktopHostTest, FingersAreToldApartAndLiftedInTheBackground) {
  // The ids differ above the lowest 32 bits alone, so shortened to an int both would be 0.
  constexpr SDL_FingerID kPalm = SDL_FingerID{1} << 40, kIndex = SDL_FingerID{1} << 41;
  finger(SDL_FINGERDOWN, kPalm, {800, 100});
  finger(SDL_FINGERDOWN, kIndex, {165, 300});
  finger(SDL_FINGERUP, kPalm, {810, 100});
  finger(SDL_FINGERMOTION, kIndex, {400, 100});
  EXPECT_LT(distance(node("ball")->position(), {400, 160}), 0.01);
  EXPECT_TRUE(node("ball")->isHeld());

  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(desktop_.isInBackground());
  EXPECT_FALSE(node("ball")->isHeld());
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(desktop_.isInBackground());
}

TEST_F(DesktopHostTest, TheNextSceneFitsAResizedWindow) {
  SDL_SetWindowSize(window_.handle(), 1024, 768);
  windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  // The running scene keeps its height. The one that Escape leads to gets 960 * 768 / 1024 = 720.
  EXPECT_EQ(desktop_.engine().screen().height, 540);
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_EQ(desktop_.engine().screen().height, 720);
}

TEST_F(DesktopHostTest, ALongToastFitsTheScreenAndGoes) {
  desktop_.showToast("请求数据不完整->" + std::string(150, 'x'));
  const engine::Rect text = node("toast")->children().back()->worldBox();
  EXPECT_GT(text.x, 0);
  EXPECT_GT(text.width, 800);
  for (int tick = 0; tick < 240; ++tick) desktop_.tick();
  EXPECT_EQ(node("toast"), nullptr);
}

}  // namespace
}  // namespace host
