/*
 * Makes one move per call: meat goes to a random free place first, then a pressed bottle is
 * carried over the meats, and otherwise meat is dragged to the hamburg.
 */
#include "drive/player.h"
#include "nibbleton/chains/hamburg/hamburgbbq/bbq_layer.h"
#include "nibbleton/chains/hamburg/hamburgbbq/bottle.h"
#include "nibbleton/chains/hamburg/hamburgbbq/meat.h"

namespace nibbleton::hamburg {

void playHamburgbbq(drive::Player& child) {
  const auto layer = child.find<BbqLayer>();
  if (const auto& free = layer->places().free(); !free.empty()) {
    // Free places win over the bottle, which is pressed only once none is left.
    child.drag(child.touchable<Meat>(), child.random().pick(free).position);
  } else if (child.press(child.touchable<Bottle>())) {
    for (const Ref<Meat>& meat : layer->meats()) child.moveTo(meat->position() + Vec2{35, 80}, 0.8);
  } else {
    child.drag(child.touchable<Meat>(), layer->hamburg());
  }
}

}  // namespace nibbleton::hamburg
