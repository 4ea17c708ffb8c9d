/*
 * Drives a bare engine tick by tick for the engine tests, which read what happened from a story
 * string. Errors are gathered in a list that must be empty at teardown, so a test that expects
 * some has to take them out.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {

/// An empty engine whose errors are collected.
class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    engine.setErrorHook([this](const std::exception& error) { errors.push_back(error.what()); });
  }
  void TearDown() override { EXPECT_EQ(errors, std::vector<std::string>{}); }

  void ticks(int count) {
    for (int i = 0; i < count; ++i) engine.tick();
  }
  // Rounds, since the division may fall just short of a whole number of ticks.
  void pass(Seconds time) { ticks(int(std::lround(time / kTick))); }
  /// A callback that adds `mark` to `story`.
  Callback tell(std::string mark) {
    return [this, mark = std::move(mark)] { story += mark; };
  }

  // The strings precede the engine and so outlive it: nodes and the error hook may still write to
  // them while it is destroyed.
  std::string story;
  std::vector<std::string> errors;
  Engine engine{{}};
  Node& stage = engine.stage();
};

inline void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

}  // namespace engine
