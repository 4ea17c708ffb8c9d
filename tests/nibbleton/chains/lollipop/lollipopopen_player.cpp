/*
 * Taps the jar, and waits 0.9 seconds only if the tap succeeded.
 */
#include "drive/player.h"
#include "nibbleton/chains/lollipop/lollipopopen/jar.h"

namespace nibbleton::lollipop {

void playLollipopopen(drive::Player& child) {
  if (child.tap(child.touchable<Jar>())) child.wait(0.9);
}

}  // namespace nibbleton::lollipop
