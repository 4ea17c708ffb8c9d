/*
 * Presses the bottle and, as long as it stays held, moves it to a Catcher that is not yet full,
 * pausing 0.7 after each move.
 */
#include "drive/player.h"
#include "nibbleton/chains/doughnut/doughnutsugar/bottle.h"
#include "nibbleton/chains/doughnut/doughnutsugar/catcher.h"

namespace nibbleton::doughnut {

void playDoughnutsugar(drive::Player& child) {
  const auto bottle = child.touchable<Bottle>();
  if (!child.press(bottle)) return;
  while (bottle->isHeld()) {
    const auto bare = child.find<Catcher>([](Catcher& one) { return !one.isFull(); });
    child.moveTo(bare->position() + Vec2{40, 150}, 0.5);
    child.wait(0.7);
  }
}

}  // namespace nibbleton::doughnut
