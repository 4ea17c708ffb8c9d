#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "drive/headless_game.h"
#include "nibbleton/services/chains.h"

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

/// A step of a chain, handing over to the next one of its list or to the finale.
template <nibbleton::SceneName Name>
Step stepOf(std::string params = {}) {
  using In = nibbleton::StepNamed<Name>;
  const std::string_view next = In::last ? "happyending" : In::Chain::names[In::at.index + 1];
  return {std::string(Name.view()), std::string(next), std::move(params)};
}

/// A chain's scenes in playing order, its finale, and then `further`.
template <class Chain>
std::vector<std::string> scenesOf(std::initializer_list<std::string_view> further = {}) {
  std::vector<std::string> scenes(Chain::names.begin(), Chain::names.end());
  scenes.emplace_back("happyending");
  scenes.insert(scenes.end(), further.begin(), further.end());
  return scenes;
}

}  // namespace support

/// The tests that every scene must pass: `SCENE_TESTS(Intro, "intro", "select")`.
#define SCENE_TESTS(Suite, ...)                                                                 \
  TEST(Suite, FinishesOnEveryScreen) { ::support::expectFinishesOnEveryScreen({__VA_ARGS__}); } \
  TEST(Suite, FinishesAfterMonkey) { ::support::expectFinishesAfterMonkey({__VA_ARGS__}); }     \
  TEST(Suite, BackKeyLeavesCleanly) { ::support::expectBackKeyLeavesCleanly({__VA_ARGS__}); }

/// The same for a step of a chain, which hands over to the next of its list: `STEP_TESTS(JellyOpen,
/// "jellyopen")`, or `STEP_TESTS(PizzaCollect, "pizzacollect", R"({"moveSpeed": 0})")` to run once more with
/// parameters.
#define STEP_TESTS(Suite, scene, ...)                                              \
  TEST(Suite, FinishesOnEveryScreen) {                                             \
    ::support::expectFinishesOnEveryScreen(::support::stepOf<scene>(__VA_ARGS__)); \
  }                                                                                \
  TEST(Suite, FinishesAfterMonkey) {                                               \
    ::support::expectFinishesAfterMonkey(::support::stepOf<scene>(__VA_ARGS__));   \
  }                                                                                \
  TEST(Suite, BackKeyLeavesCleanly) {                                              \
    ::support::expectBackKeyLeavesCleanly(::support::stepOf<scene>(__VA_ARGS__));  \
  }

/// A whole chain as its list has it: `CHAIN_TEST(Jelly, chains::Jelly)`, with the scenes after the finale if
/// any.
#define CHAIN_TEST(Suite, Chain, ...) \
  TEST(Suite, PlaysThrough) { ::support::expectChainPlaysThrough(::support::scenesOf<Chain>({__VA_ARGS__})); }
