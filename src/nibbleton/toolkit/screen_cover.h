#pragma once

#include "framework/scene.h"
#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// Its children lie in screen coordinates, however its parent has been moved or scaled. It is for fades and
/// masks: only drawing is pinned, so put nothing in it that takes touches.
class ScreenCover : public Node {
 public:
  void visit(Renderer& renderer, const Affine&) override {
    Node::visit(renderer, zq::sceneOf(*this).localToWorld());
  }
};

}  // namespace nibbleton
