/*
 * Clips children by a stencil, either with a plain box or through the renderer's clipped drawing.
 * Each visit first asks whether the stencil amounts to one opaque upright box; if not, the
 * renderer gets one callback that draws the stencil and one that draws the contents. Both
 * callbacks work from the same world matrix.
 */
#include "engine/render/clipping_node.h"

#include "engine/render/color_layer.h"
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
  // Made on first use and hidden, so that visiting the contents does not paint it.
  if (!stencilRoot_) stencilRoot_ = add<Node>().setVisible(false);
  return *stencilRoot_;
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!isVisible()) return;
  const Affine toWorld = parentToWorld * localToParent();
  if (const auto box = boxOfStencil(toWorld)) {
    renderer.drawWithin(*box, [&] { visitContents(renderer, toWorld); });
    return;
  }
  renderer.drawClipped(
      {.alphaThreshold = alphaThreshold_, .inverted = inverted_}, [&] { drawStencil(renderer, toWorld); },
      [&] { visitContents(renderer, toWorld); });
}

// A stencil that is one opaque upright box clips as a scissor does. A mask would cost a framebuffer of its
// own, and each switch of framebuffer makes a software rasteriser begin another scene.
std::optional<Rect> ClippingNode::boxOfStencil(const Affine& toWorld) const {
  if (inverted_ || borrowedStencil_ || !stencilRoot_ || stencilRoot_->children().size() != 1) return {};
  const auto* layer = dynamic_cast<const ColorLayer*>(stencilRoot_->children().front().get());
  if (!layer || !layer->isVisible() || !layer->children().empty()) return {};
  if (layer->color().a != 255 || layer->opacity() != 255) return {};
  const Affine place = toWorld * layer->localToParent();
  // A slight turn or skew leaves b or c non-zero, and a scissor cannot follow that.
  if (place.b != 0 || place.c != 0) return {};
  return place.bounds(Rect::of(layer->size()));
}

void ClippingNode::drawStencil(Renderer& renderer, const Affine& toWorld) {
  if (stencilRoot_) {
    // Visits the children rather than the root, because the root itself is hidden.
    for (const auto& stencil : stencilRoot_->children()) stencil->visit(renderer, toWorld);
  }
  if (borrowedStencil_) renderer.drawInPlace(*borrowedStencil_);
}

}  // namespace engine
