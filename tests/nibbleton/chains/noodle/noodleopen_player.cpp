/*
 * Tears the strip onward while it can be touched, and otherwise swipes the jumper up.
 */
#include "drive/player.h"
#include "nibbleton/chains/noodle/noodleopen/jumper.h"
#include "nibbleton/chains/noodle/noodleopen/tear_strip.h"

namespace nibbleton::noodle {

void playNoodleopen(drive::Player& child) {
  if (const auto strip = child.touchable<TearStrip>()) {
    // The stroke starts where the tear has got to: 120 torn gives x 420.
    child.swipe(child.screen().at({300 + strip->torn(), 412}), {180, 0}, 0.6);
  } else {
    child.swipe(child.touchable<Jumper>(), {0, 90});
  }
}

}  // namespace nibbleton::noodle
