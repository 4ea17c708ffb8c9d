/*
 * Swipes the upper part of a clamped noodle 200 units down over one second.
 */
#include "drive/player.h"
#include "nibbleton/chains/noodle/noodlehot/clamped_noodle.h"

namespace nibbleton::noodle {

void playNoodlehot(drive::Player& child) {
  if (const auto noodle = child.find<ClampedNoodle>()) child.swipe(noodle->upper(), {0, -200}, 1);
}

}  // namespace nibbleton::noodle
