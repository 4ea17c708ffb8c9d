#pragma once

#include <memory>

#include "engine/render/draw_node.h"

namespace nibbleton {

class PhysicsWorld;

/// Outlines a world's shapes and joints as they are at the moment of drawing.
class PhysicsDebugLayer : public engine::DrawNode {
 public:
  explicit PhysicsDebugLayer(std::weak_ptr<PhysicsWorld> world) : world_(std::move(world)) {}

 protected:
  void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

 private:
  std::weak_ptr<PhysicsWorld> world_;
};

}  // namespace nibbleton
