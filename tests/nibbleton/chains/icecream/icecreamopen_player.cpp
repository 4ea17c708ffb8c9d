/*
 * Swipes the refrigerator to the left, and in a call where that fails, swipes a sleeper to a
 * random side.
 */
#include "drive/player.h"
#include "nibbleton/chains/icecream/icecreamopen/refrigerator.h"
#include "nibbleton/chains/icecream/icecreamopen/sleeper.h"

namespace nibbleton::icecream {

void playIcecreamopen(drive::Player& child) {
  if (child.swipe(child.touchable<Refrigerator>(), {-120, 0})) return;
  child.swipe(child.touchable<Sleeper>(), {child.random().between(0, 1) == 0 ? -220.0 : 220.0, 60}, 0.5);
}

}  // namespace nibbleton::icecream
