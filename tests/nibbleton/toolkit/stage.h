/*
 * Runs a headless game for a test class to inherit: construction returns once the scene is up, so
 * the accessors work from the first line of a test.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/headless_game.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton {

inline constexpr Size kWide{1260, 540};

/// The real game in the empty scene "stage", with a scene "next" to leave for.
class Stage {
 public:
  explicit Stage(Size size = kDesignSize, Path data = {})
      : game({.scene = "stage", .size = size, .data = std::move(data), .packages = {package()}}) {
    game.waitForScene("stage");
  }
  // A test fails here if the game gathered errors, even when its own checks passed.
  ~Stage() { EXPECT_EQ(game.errors(), std::vector<std::string>{}); }

  zq::Scene& scene() const { return zq::sceneOf(game.sceneRoot()); }
  zq::Layer& main() const { return *scene().getLayer("main"); }

  drive::HeadlessGame game;

 private:
  static zq::Package package() {
    SceneTable table;
    for (const auto tag : {"stage", "next"})
      table.add({.tag = tag, .main = layer<StepLayer>(), .bare = true});
    return makePackage(std::move(table));
  }
};

// Compares by distance, since eased movements end a rounding error away from their goal.
inline testing::AssertionResult isAt(Vec2 actual, Vec2 expected) {
  if (distance(actual, expected) < 1e-6) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "is at " << actual.x << ", " << actual.y;
}

}  // namespace nibbleton
