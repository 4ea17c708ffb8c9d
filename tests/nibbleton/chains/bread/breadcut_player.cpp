/*
 * Drags the dot of the present cut line to its end.
 */
#include "drive/player.h"
#include "nibbleton/toolkit/cut_line.h"

namespace nibbleton::bread {

void playBreadcut(drive::Player& child) {
  if (const auto cut = child.find<CutLine>()) child.drag(cut->dotPosition(), cut->end());
}

}  // namespace nibbleton::bread
