/*
 * Drags from the dot to the end of the cut line while there is one, and afterwards brings tomato
 * slices to the waiter.
 */
#include "drive/player.h"
#include "nibbleton/chains/hamburg/waiter.h"

namespace nibbleton::hamburg {

void playHamburgcut(drive::Player& child) {
  if (const auto cut = child.find<CutLine>()) {
    child.drag(cut->dotPosition(), cut->end());
  } else {
    child.drag(
        child.touchable<Sprite>([](Sprite& slice) { return slice.name().starts_with("hamburgcutTomato"); }),
        child.find<Waiter>());
  }
}

}  // namespace nibbleton::hamburg
