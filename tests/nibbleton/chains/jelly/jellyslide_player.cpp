/*
 * Drags riders to random free seats, and once none is free swipes them upwards.
 */
#include "drive/player.h"
#include "nibbleton/chains/jelly/jellyslide/rider.h"
#include "nibbleton/chains/jelly/jellyslide/slide_layer.h"

namespace nibbleton::jelly {

void playJellyslide(drive::Player& child) {
  const auto layer = child.find<SlideLayer>();
  const auto jelly = child.touchable<Rider>();
  if (layer->seats().free().empty()) {
    child.swipe(jelly, {0, 140}, 0.5);
  } else {
    // Seat positions belong to the layer, so the point 66 above is converted to world space.
    child.drag(jelly, layer->toWorld(child.random().pick(layer->seats().free()).position + Vec2{0, 66}));
  }
}

}  // namespace nibbleton::jelly
