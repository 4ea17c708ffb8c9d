/*
 * Presses the hair dryer and carries it beside a noodle that still needs drying, then waits there
 * until that noodle is dry, for 3 seconds at most.
 */
#include "drive/player.h"
#include "nibbleton/chains/noodle/noodleblowdry/hair_dryer.h"
#include "nibbleton/chains/noodle/noodleblowdry/wet_noodle.h"

namespace nibbleton::noodle {

void playNoodleblowdry(drive::Player& child) {
  const auto noodle = child.find<WetNoodle>([](WetNoodle& wet) { return wet.needsDrying(); });
  if (!noodle || !child.press(child.touchable<HairDryer>())) return;
  child.moveTo(noodle->position() + Vec2{250, 0}, 0.5);
  child.waitUntil([&] { return !noodle->needsDrying(); }, 3);
}

}  // namespace nibbleton::noodle
