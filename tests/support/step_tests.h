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
/// Plays the step entered with its `params` on every screen.
void expectFinishesWithItsParams(const Step& step);
/// Plays from the first of `scenes` to the last, on every screen.
void expectChainPlaysThrough(const std::vector<std::string>& scenes);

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
