/*
 * Taps a touchable bather and waits 0.4 seconds when the tap reports success.
 */
#include "drive/player.h"
#include "nibbleton/chains/noodle/noodlebath/bather.h"

namespace nibbleton::noodle {

void playNoodlebath(drive::Player& child) {
  if (child.tap(child.touchable<Bather>())) child.wait(0.4);
}

}  // namespace nibbleton::noodle
