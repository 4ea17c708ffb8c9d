#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only where its stencil shows something, or, inverted, only elsewhere. The edge is
/// smooth, clipping nodes nest, and captures honour them. Touches are not clipped.
class ClippingNode : public Fluent<ClippingNode, Node> {
 public:
  /// Builds a node that is part of the stencil: a sprite, a render texture, any subtree. It lies in this
  /// node's coordinates and runs actions like a child, but is never seen.
  template <class T, class... Args>
  T& addStencil(Args&&... args) {
    return stencilRoot().add<T>(std::forward<Args>(args)...);
  }
  /// Also uses a node from elsewhere in the tree as stencil, where it stands and while it is visible. It must
  /// not lie above this one.
  ClippingNode& setStencil(Ref<Node> stencil);

  /// The stencil counts where its alpha, from 0 to 1, is above `threshold`. At 0, as it is to begin with, a
  /// translucent place counts in proportion.
  ClippingNode& setAlphaThreshold(double threshold);
  ClippingNode& setInverted(bool inverted);

  void visit(Renderer& renderer, const Affine& parentToWorld) override;

 private:
  Node& stencilRoot();
  void drawStencil(Renderer& renderer, const Affine& toWorld);
  std::optional<Rect> boxOfStencil(const Affine& toWorld) const;

  Ref<Node> stencilRoot_;  // A hidden child.
  Ref<Node> borrowedStencil_;
  double alphaThreshold_ = 0;
  bool inverted_ = false;
};

}  // namespace engine
