/*
 * Lets a fresh slice hop clear of the loaf, squashing as it lands, and later walk away with
 * footsteps spaced by the length of its walking move.
 */
#include "nibbleton/chains/bread/breadcut/cut_slice.h"

#include "names/bread.h"
#include "nibbleton/chains/bread/footsteps.h"

namespace nibbleton::bread {

using namespace rig::ts_guge;

void CutSlice::jumpAside() {
  playEffect(fx::hopAside);
  line(jumpBy(0.2, {160, 0}, 70), scaleTo(0.05, {1.2, 0.9}), scaleTo(0.05, 1.1));
}

void CutSlice::walk() {
  startFootsteps(fx::footstep, play(moves::ts_zoulu) - kFootstepLead);
  line(moveTo(1.5, offScreen(*this, Side::right, screen().at({1200, y()}))), removeSelf());
}

}  // namespace nibbleton::bread
