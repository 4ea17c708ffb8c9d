/*
 * Taps stage1 where the menu offers it, otherwise jellyopen.
 */
#include "drive/player.h"

namespace nibbleton {

void playQuick(drive::Player& child) {
  if (!child.tap(child.named("stage1"))) child.tap(child.named("jellyopen"));
  child.wait(0.5);
}

}  // namespace nibbleton
