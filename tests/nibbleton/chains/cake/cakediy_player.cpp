/*
 * Carries a cherry to the first free slot while the plate has one. Otherwise it scribbles on the
 * canvas with the tip of the present style, provided that the layer takes touches.
 */
#include "drive/player.h"
#include "nibbleton/chains/cake/cakediy/cherry_plate.h"
#include "nibbleton/chains/cake/cakediy/diy_layer.h"

namespace nibbleton::cake {

void playCakediy(drive::Player& child) {
  if (const auto plate = child.find<CherryPlate>(); plate && !plate->freeSlots().empty()) {
    const auto cherry =
        child.touchable<Node>([](Node& node) { return node.name().starts_with("cakediyCherry"); });
    child.carry(cherry, plate->freeSlots().front().line);
    return;
  }
  const auto layer = child.find<DiyLayer>();
  if (layer->canTouch()) child.scribble(child.find<Canvas>(), layer->style().tip);
}

}  // namespace nibbleton::cake
