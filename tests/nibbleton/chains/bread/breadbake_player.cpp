/*
 * Taps a waiting rider first, and otherwise presses the machine and rests 0.6 s.
 */
#include "drive/player.h"
#include "nibbleton/chains/bread/breadbake/rider.h"

namespace nibbleton::bread {

void playBreadbake(drive::Player& child) {
  if (child.tap(child.touchable<Rider>())) return;
  if (child.tap(child.named("breadbakeMachine"))) child.wait(0.6);
}

}  // namespace nibbleton::bread
