#pragma once

#include <optional>

#include "nibbleton/services/food.h"

namespace nibbleton {

/// What the package remembers from scene to scene. It starts afresh at every entry into the package.
/// A table that only one step reads lies with that step.
struct DataConfig {
  /// The food whose chain was on screen last, for the loading scene.
  std::optional<Food> sceneId;
  /// The loading scene's lollipop, drawn once.
  std::optional<int> loadingLollipop;
  /// Whether the back button answers taps.
  bool backBtnTouch = true;
  /// The guided first cut of "pizzacut" is still to be shown.
  bool pizzaCuttingIsNeedGuide = true;
};

}  // namespace nibbleton
