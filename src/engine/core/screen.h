#pragma once

#include "engine/core/geometry.h"

namespace engine {

inline constexpr Size kDesignSize{960, 540};
/// The widest and the tallest visible area together: 21:9 and 4:3.
inline constexpr Size kLargestScreen{1260, 720};

/// The visible area in design pixels. The design canvas is always wholly inside it; from 4:3 to 21:9 it
/// fills the display, and beyond that the display gets bars.
struct Screen {
  double width = kDesignSize.width;
  double height = kDesignSize.height;
  double xOffset = 0;  ///< The margin left of the centred canvas.
  double yOffset = 0;  ///< The margin below the centred canvas.
  double yFactor = 1;  ///< The visible height over the canvas's.

  /// The area shown on a display of `pixels`.
  static Screen fit(Size pixels);

  Size size() const { return {width, height}; }
  Rect rect() const { return {0, 0, width, height}; }
  Vec2 centre() const { return {width / 2, height / 2}; }
  /// Where a point laid out for the canvas lies: x is centred, y counts from the bottom.
  Vec2 at(Vec2 design) const { return {design.x + xOffset, design.y}; }
  /// The same for a layout that is centred both ways.
  Vec2 centred(Vec2 design) const { return {design.x + xOffset, design.y + yOffset}; }

  /// The part of a display of `pixels` that shows this area, origin bottom left.
  Rect viewport(Size pixels) const;

  bool operator==(const Screen&) const = default;
};

}  // namespace engine
