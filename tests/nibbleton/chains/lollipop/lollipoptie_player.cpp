/*
 * Once the ties are on, drags one that the current lollipop wants onto it. The current lollipop is
 * asked for only after that check.
 */
#include "drive/player.h"
#include "nibbleton/chains/lollipop/lollipoptie/tie.h"
#include "nibbleton/chains/lollipop/lollipoptie/tie_layer.h"
#include "nibbleton/chains/lollipop/lollipoptie/wisher.h"

namespace nibbleton::lollipop {

void playLollipoptie(drive::Player& child) {
  const auto layer = child.find<TieLayer>();
  if (!layer->tiesAreOn()) return;
  Wisher& lollipop = layer->current();
  child.drag(child.touchable<Tie>([&](Tie& tie) { return lollipop.wants(tie.id()); }), lollipop);
}

}  // namespace nibbleton::lollipop
