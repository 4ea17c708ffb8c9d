/*
 * Swipes one touchable lid 120 units upwards in each call.
 */
#include "drive/player.h"
#include "nibbleton/chains/jelly/jellyopen/lid.h"

namespace nibbleton::jelly {

void playJellyopen(drive::Player& child) { child.swipe(child.touchable<Lid>(), {0, 120}); }

}  // namespace nibbleton::jelly
