#include "engine/core/screen.h"

#include <algorithm>

namespace engine {

Screen Screen::fit(Size pixels) {
  const double aspect = std::max(pixels.width, 1.0) / std::max(pixels.height, 1.0);
  // Whole design pixels, so that a 1366 x 768 display counts as exactly 540 high.
  const double width =
      std::clamp(std::round(kDesignSize.height * aspect), kDesignSize.width, kLargestScreen.width);
  const double height =
      std::clamp(std::round(kDesignSize.width / aspect), kDesignSize.height, kLargestScreen.height);
  return {.width = width,
          .height = height,
          .xOffset = (width - kDesignSize.width) / 2,
          .yOffset = (height - kDesignSize.height) / 2,
          .yFactor = height / kDesignSize.height};
}

Rect Screen::viewport(Size pixels) const {
  const double scale = std::min(pixels.width / width, pixels.height / height);
  Size shown = size() * scale;
  // The rounding in fit() must not leave hairline bars.
  if (pixels.width - shown.width <= scale) shown.width = pixels.width;
  if (pixels.height - shown.height <= scale) shown.height = pixels.height;
  return Rect::around(Rect::of(pixels).centre(), shown);
}

}  // namespace engine
