/*
 * Picks the jelly, turning back a page first when the previous arrow is there to tap.
 */
#include "drive/player.h"
#include "nibbleton/frame/select/frame.h"

namespace nibbleton {

void playSelect(drive::Player& child) {
  if (!child.tap(child.named("previous"))) {
    child.tap(child.touchable<select::Frame>([](auto& frame) { return frame.food() == Food::jelly; }));
  }
  child.wait(0.5);
}

}  // namespace nibbleton
