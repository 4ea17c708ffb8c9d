#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// A box of one colour, anchored at its lower-left corner. The colour's alpha is its opacity to begin with.
class ColorLayer : public Fluent<ColorLayer, Node> {
 public:
  /// Without a size it is as large as the screen.
  explicit ColorLayer(Color color, std::optional<Size> size = std::nullopt);

 protected:
  void onRender() override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  bool screenSized_;
};

}  // namespace engine
