#include "engine/render/clipping_node.h"

#include "engine/render/renderer.h"

namespace engine {

ClippingNode& ClippingNode::setStencil(Ref<Node> stencil) {
  borrowedStencil_ = std::move(stencil);
  return *this;
}

ClippingNode& ClippingNode::setAlphaThreshold(double threshold) {
  alphaThreshold_ = threshold;
  return *this;
}

ClippingNode& ClippingNode::setInverted(bool inverted) {
  inverted_ = inverted;
  return *this;
}

Node& ClippingNode::stencilRoot() {
  if (!stencilRoot_) stencilRoot_ = add<Node>().setVisible(false);
  return *stencilRoot_;
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!isVisible()) return;
  const Affine toWorld = parentToWorld * localToParent();
  renderer.drawClipped(
      {.alphaThreshold = alphaThreshold_, .inverted = inverted_}, [&] { drawStencil(renderer, toWorld); },
      [&] { visitContents(renderer, toWorld); });
}

void ClippingNode::drawStencil(Renderer& renderer, const Affine& toWorld) {
  if (stencilRoot_) {
    for (const auto& stencil : stencilRoot_->children()) stencil->visit(renderer, toWorld);
  }
  if (borrowedStencil_) renderer.drawInPlace(*borrowedStencil_);
}

}  // namespace engine
