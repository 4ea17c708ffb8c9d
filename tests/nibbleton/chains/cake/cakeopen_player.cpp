/*
 * Swipes the lid 80 upwards, and taps a peeker when that swipe can't be made.
 */
#include "drive/player.h"
#include "nibbleton/chains/cake/cakeopen/lid.h"
#include "nibbleton/chains/cake/cakeopen/peeker.h"

namespace nibbleton::cake {

void playCakeopen(drive::Player& child) {
  if (!child.swipe(child.touchable<Lid>(), {0, 80})) child.tap(child.touchable<Peeker>());
}

}  // namespace nibbleton::cake
