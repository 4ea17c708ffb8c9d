/*
 * Carries the touchable Traveller to the Carriage whose id equals its seat number, and does
 * nothing while there is no such Traveller.
 */
#include "drive/player.h"
#include "nibbleton/chains/doughnut/doughnutchoose/carriage.h"
#include "nibbleton/chains/doughnut/doughnutchoose/traveller.h"

namespace nibbleton::doughnut {

void playDoughnutchoose(drive::Player& child) {
  const auto doughnut = child.touchable<Traveller>();
  if (!doughnut) return;
  child.carry(doughnut,
              child.find<Carriage>([&](Carriage& one) { return one.id() == doughnut->seatNumber(); }));
}

}  // namespace nibbleton::doughnut
