#include "drive/player.h"

namespace nibbleton {

// The photo takes itself, and the next chain follows the tip.
void playHappyending(drive::Player& child) { child.wait(1); }

}  // namespace nibbleton
