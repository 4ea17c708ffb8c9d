/*
 * Taps the switch when that is the touchable sprite found, and drags anything else to the machine.
 */
#include "drive/player.h"
#include "nibbleton/chains/icecream/icecreammake/machine.h"

namespace nibbleton::icecream {

void playIcecreammake(drive::Player& child) {
  const auto thing =
      child.touchable<Sprite>([](Sprite& sprite) { return sprite.name().starts_with("icecreammake"); });
  if (!thing) return;
  if (thing->name() == "icecreammakeSwitch") {
    child.tap(thing);
  } else {
    // The drop varies by up to 90 units to either side of the inlet, 30 below it.
    child.drag(thing, child.find<Machine>()->inlet().worldPosition() +
                          Vec2{double(child.random().between(-90, 90)), -30});
  }
}

}  // namespace nibbleton::icecream
