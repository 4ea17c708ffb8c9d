#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drive/headless_game.h"

namespace support {

/// A step as its standard tests see it.
struct Step {
  std::string scene;
  std::string next;    ///< The scene that it hands over to.
  std::string params;  ///< JSON for a second run beside those without parameters, if the step takes any.
};

void expectFinishesOnEveryScreen(const Step& step);
void expectFinishesAfterMonkey(const Step& step);
void expectBackKeyLeavesCleanly(const Step& step);
/// Plays from the first of `scenes` to the last, on every screen.
void expectChainPlaysThrough(const std::vector<std::string>& scenes);

/// Plays the running scene to its end, and expects every `T` that removed itself meanwhile to have left the
/// screen by then. Its box one frame after the last one seen is taken, as a walk goes on at an even pace.
template <class T>
void expectLeavesOutOfSight(drive::HeadlessGame& game) {
  struct Seen {
    engine::Ref<T> node;
    engine::Rect last, before;
  };
  std::vector<Seen> seen;
  game.wrapTicks([&](const engine::Callback& tick) {
    tick();
    for (Seen& each : seen) {
      if (each.node) each.before = std::exchange(each.last, each.node->worldBox());
    }
    for (const engine::Ref<T>& node : game.child().template all<T>()) {
      if (std::ranges::none_of(seen, [&](const Seen& each) { return each.node == node; }))
        seen.push_back({node, node->worldBox(), node->worldBox()});
    }
  });
  const std::string scene = game.scene();
  const bool finished = game.play();
  game.wrapTicks({});
  ASSERT_TRUE(finished) << scene;
  int gone = 0;
  for (const Seen& each : seen) {
    if (each.node) continue;
    ++gone;
    engine::Rect next = each.last;
    next.x += each.last.x - each.before.x;
    next.y += each.last.y - each.before.y;
    const engine::Size screen = game.child().screen().size();
    EXPECT_TRUE(next.right() <= 0 || next.x >= screen.width || next.top() <= 0 || next.y >= screen.height)
        << scene << ": one went at " << next.x << ", " << next.y << " on a screen " << screen.width
        << " wide";
  }
  EXPECT_GT(gone, 0) << scene;
}

/// The run's last events, to explain a failure.
std::string lastEvents(const drive::HeadlessGame& game);

}  // namespace support

/// The tests that every step must pass: `STEP_TESTS(JellyOpen, "jellyopen", "jellyslide")`.
#define STEP_TESTS(Suite, ...)                                                                  \
  TEST(Suite, FinishesOnEveryScreen) { ::support::expectFinishesOnEveryScreen({__VA_ARGS__}); } \
  TEST(Suite, FinishesAfterMonkey) { ::support::expectFinishesAfterMonkey({__VA_ARGS__}); }     \
  TEST(Suite, BackKeyLeavesCleanly) { ::support::expectBackKeyLeavesCleanly({__VA_ARGS__}); }

/// A whole chain: `CHAIN_TEST(Jelly, "jellyopen", "jellyslide", "jellyfeed", "happyending")`.
#define CHAIN_TEST(Suite, ...) \
  TEST(Suite, PlaysThrough) { ::support::expectChainPlaysThrough({__VA_ARGS__}); }
