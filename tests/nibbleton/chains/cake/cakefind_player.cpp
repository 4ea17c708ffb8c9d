/*
 * Draws at random between a hidden candle, a marshmallow and, for any other number, a fruit, then
 * rests 0.3 s so that the tap can take effect.
 */
#include "drive/player.h"
#include "nibbleton/chains/cake/cakefind/fruit.h"
#include "nibbleton/chains/cake/cakefind/hidden_candle.h"
#include "nibbleton/chains/cake/cakefind/marshmallow.h"

namespace nibbleton::cake {

void playCakefind(drive::Player& child) {
  switch (child.random().between(1, 4)) {
    case 1: child.tap(child.touchable<HiddenCandle>()); break;
    case 2: child.tap(child.touchable<Marshmallow>()); break;
    default: child.tap(child.touchable<Fruit>());
  }
  child.wait(0.3);
}

}  // namespace nibbleton::cake
