/*
 * Swipes the Box 200 to the right, then looks for a touchable Lodger and taps it.
 */
#include "drive/player.h"
#include "nibbleton/chains/cookies/cookiesopen/box.h"
#include "nibbleton/chains/cookies/cookiesopen/lodger.h"

namespace nibbleton::cookies {

void playCookiesopen(drive::Player& child) {
  child.swipe(child.touchable<Box>(), {200, 0});
  child.tap(child.touchable<Lodger>());
}

}  // namespace nibbleton::cookies
