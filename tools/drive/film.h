#pragma once

#include <vector>

#include "engine/render/image.h"

namespace drive {

/// Frames of a run, tiled into one picture that reads like a page: left to right, top to bottom.
class Film {
 public:
  void add(const engine::Image& frame);
  /// The more frames, the smaller each. There must be at least one.
  engine::Image sheet() const;

 private:
  std::vector<engine::Image> frames_;
};

}  // namespace drive
