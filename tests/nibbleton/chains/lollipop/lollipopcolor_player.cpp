/*
 * While the layer takes touches, picks a random pen and scribbles on an unfinished head.
 * Afterwards it carries a bottle to a bare slot of a lollipop that still lacks sprinkles.
 */
#include "drive/player.h"
#include "nibbleton/chains/lollipop/lollipopcolor/bottle_tray.h"
#include "nibbleton/chains/lollipop/lollipopcolor/sitter.h"
#include "nibbleton/chains/lollipop/lollipopcolor/spray_layer.h"

namespace nibbleton::lollipop {

void playLollipopcolor(drive::Player& child) {
  const auto layer = child.find<SprayLayer>();
  if (layer->canTouch()) {
    child.tap(child.random().pick(layer->ui()->pens()));
    child.scribble(child.find<Canvas>([](Canvas& head) { return !head.isFinished(); }), layer->style().tip);
    return child.wait(0.2);
  }
  const auto lollipop = child.find<Sitter>([](Sitter& sitter) { return !sitter.isSprinkled(); });
  const auto bottle = child.touchable<Bottle>();
  if (!lollipop || !child.press(bottle)) return;
  const Vec2 slot = child.random().pick(lollipop->bareSlots())->worldBox().centre();
  // Shifts the aim so that the mouth meets the slot: with the bottle at x 100, its mouth at 70 and
  // the slot at 300, the finger goes to 330.
  child.moveTo(slot + bottle->worldPosition() - bottle->mouth().centre(), 0.5);
}

}  // namespace nibbleton::lollipop
