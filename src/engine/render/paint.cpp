/*
 * Folds a node's opacity into its tint's alpha: 128 and 128 give 64.
 */
#include "engine/render/paint.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

Paint Paint::of(const Node& node, Blend blend) {
  const Color tint = node.color();
  return {tint.withAlpha(static_cast<uint8_t>(std::lround(node.opacity() * tint.a / 255))), blend};
}

}  // namespace engine
