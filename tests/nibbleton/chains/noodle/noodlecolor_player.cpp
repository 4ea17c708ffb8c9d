/*
 * Taps a random pen and scribbles over a canvas that is not finished yet.
 */
#include "drive/player.h"
#include "nibbleton/chains/noodle/noodlecolor/dye_layer.h"

namespace nibbleton::noodle {

void playNoodlecolor(drive::Player& child) {
  const auto layer = child.find<DyeLayer>();
  const auto body = child.find<Canvas>([](Canvas& canvas) { return !canvas.isFinished(); });
  if (!body || !layer->canTouch()) return;
  child.tap(child.random().pick(layer->ui()->pens()));
  // The tip is read after the tap, so a change of pen already counts.
  child.scribble(body, layer->style().tip);
  child.wait(0.2);
}

}  // namespace nibbleton::noodle
