#include "drive/player.h"

namespace nibbleton {

// The show ends by itself.
void playIntro(drive::Player& child) { child.wait(1); }

}  // namespace nibbleton
