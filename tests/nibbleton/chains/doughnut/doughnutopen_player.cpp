/*
 * Swipes the lid 80 upwards while it can be touched, and otherwise taps a touchable Jumper.
 */
#include "drive/player.h"
#include "nibbleton/chains/doughnut/doughnutopen/jumper.h"

namespace nibbleton::doughnut {

void playDoughnutopen(drive::Player& child) {
  const auto lid = child.touchable<Sprite>([](Sprite& sprite) { return sprite.name() == "lid"; });
  lid ? child.swipe(lid, {0, 80}) : child.tap(child.touchable<Jumper>());
}

}  // namespace nibbleton::doughnut
