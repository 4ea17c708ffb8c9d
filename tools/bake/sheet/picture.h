#pragma once

#include <string>

#include "bake/source.h"

namespace bake {

/// In design pixels, y down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

/// The part of the screen that is always visible, and the most that ever is.
inline constexpr Box kDesignBox{0, 0, 960, 540};
inline constexpr Box kBackdropBox{-150, -180, 1260, 720};

/// One picture of a sheet, with every part, colour and parameter worked out.
struct Picture {
  Where where;
  std::string path;  ///< As the game names it: "jelly/jellyopen/lid/lid1.png".
  Box box;
  std::string markup;  ///< Plain SVG elements that refer to nothing outside themselves.

  /// A whole SVG document that shows `view`.
  std::string svg(const Box& view) const;
};

}  // namespace bake
