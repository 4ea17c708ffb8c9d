/*
 * Does nothing without a wish bubble; with one, it waits half a second and drags the wanted fruit
 * to the wisher.
 */
#include "drive/player.h"
#include "nibbleton/chains/icecream/icecreamfruit/wisher.h"

namespace nibbleton::icecream {

void playIcecreamfruit(drive::Player& child) {
  if (!child.find<WishBubble>()) return;
  child.wait(0.5);
  const auto icecream = child.find<Wisher>();
  child.drag(child.named(fmt::format("icecreamfruitFruit_{}", icecream->wantFruitId())), icecream);
}

}  // namespace nibbleton::icecream
