/*
 * Swipes one touchable filling 150 units upwards per call, and does so only while the layer takes
 * touches and the hamburg can catch.
 */
#include "drive/player.h"
#include "nibbleton/chains/hamburg/hamburgadd/add_layer.h"
#include "nibbleton/chains/hamburg/hamburgadd/catcher.h"
#include "nibbleton/chains/hamburg/hamburgadd/filling.h"

namespace nibbleton::hamburg {

void playHamburgadd(drive::Player& child) {
  const auto layer = child.find<AddLayer>();
  if (layer->isFoodCanTouch() && layer->hamburg().canCatch())
    child.swipe(child.touchable<Filling>(), {0, 150});
}

}  // namespace nibbleton::hamburg
