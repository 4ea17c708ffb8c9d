/*
 * Takes an item from 1 to 6 at random off a touchable strip. In the accessories phase it goes to
 * an ice cream that is not finished, otherwise to the dashed place of one that has it.
 */
#include "drive/player.h"
#include "nibbleton/chains/icecream/icecreamdecorate/customer.h"
#include "nibbleton/chains/icecream/icecreamdecorate/decorate_layer.h"

namespace nibbleton::icecream {

void playIcecreamdecorate(drive::Player& child) {
  const auto strip = child.touchable<Strip>([](Strip& strip) { return strip.isCanTouch(); });
  if (!strip) return;
  const auto item = strip->placeOf(child.random().between(1, 6));
  // The picked item may have no place right now, and a later call picks again.
  if (!item) return;
  if (child.find<DecorateLayer>()->phase() == DecorateLayer::Phase::accessories) {
    child.drag(*item, child.find<Customer>([](Customer& icecream) { return !icecream.isFinishDecorate(); }));
  } else if (const auto icecream = child.find<Customer>([](Customer& one) { return bool(one.dashed()); })) {
    child.drag(*item, icecream->dashed());
  }
}

}  // namespace nibbleton::icecream
