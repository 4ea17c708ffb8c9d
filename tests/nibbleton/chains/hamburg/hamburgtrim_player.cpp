/*
 * Tries to swipe a vegetable downwards first, and drags a leaf to the waiter only in a call where
 * that swipe fails.
 */
#include "drive/player.h"
#include "nibbleton/chains/hamburg/hamburgtrim/leaf.h"
#include "nibbleton/chains/hamburg/hamburgtrim/vegetable.h"
#include "nibbleton/chains/hamburg/waiter.h"

namespace nibbleton::hamburg {

void playHamburgtrim(drive::Player& child) {
  if (child.swipe(child.touchable<Vegetable>(), {0, -100}, 0.4)) return;
  child.drag(child.touchable<Leaf>(), child.find<Waiter>());
}

}  // namespace nibbleton::hamburg
