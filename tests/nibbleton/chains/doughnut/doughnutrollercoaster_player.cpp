/*
 * Keeps the node named "go" pressed, passing 30 to hold().
 */
#include "drive/player.h"

namespace nibbleton::doughnut {

void playDoughnutrollercoaster(drive::Player& child) { child.hold(child.named("go"), 30); }

}  // namespace nibbleton::doughnut
