/*
 * Swipes the rope's control 120 upwards whenever it can be touched.
 */
#include "drive/player.h"
#include "nibbleton/chains/bread/breadopen/rope.h"

namespace nibbleton::bread {

void playBreadopen(drive::Player& child) {
  const auto rope = child.find<Rope>();
  if (rope && rope->control().isTouchBound()) child.swipe(rope->control().position() + Vec2{0, 20}, {0, 120});
}

}  // namespace nibbleton::bread
