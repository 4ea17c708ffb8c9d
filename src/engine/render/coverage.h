#pragma once

#include <vector>

#include "engine/render/image.h"

namespace engine {

/// Where a picture has anything to show. Blending is the dearest thing a software rasteriser does, so empty
/// parts are not drawn at all and solid parts are drawn without it. Boxes are in pixels from the top left.
struct Coverage {
  struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };

  /// Everything visible, with room for filtering.
  Box bounds;
  /// No pixel lets anything through.
  bool opaque = false;
  /// Together these tile what is visible of a large picture. A small one has none: it is better off in a
  /// batch.
  std::vector<Box> solid;
  std::vector<Box> translucent;

  static Coverage of(const Image& image);
  bool isTiled() const { return !solid.empty() || !translucent.empty(); }
};

}  // namespace engine
