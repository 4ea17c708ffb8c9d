/*
 * Draws a box in one colour, sized on render to the screen if no size was given.
 */
#include "engine/render/color_layer.h"

#include "engine/render/renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, std::optional<Size> size) : screenSized_(!size) {
  // The alpha moves to the opacity, so it counts only once.
  setColor(color.withAlpha(255)).setOpacity(color.a).setSize(size.value_or(Size{}));
}

void ColorLayer::onRender() {
  Node::onRender();
  if (screenSized_) setSize(screen().size());
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
  renderer.fillRect(Rect::of(size()), toWorld, Paint::of(*this));
}

}  // namespace engine
