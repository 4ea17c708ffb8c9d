/*
 * Taps whichever Jumper can be touched at the moment of the call.
 */
#include "drive/player.h"
#include "nibbleton/chains/cookies/cookiesjump/jumper.h"

namespace nibbleton::cookies {

void playCookiesjump(drive::Player& child) { child.tap(child.touchable<Jumper>()); }

}  // namespace nibbleton::cookies
