/*
 * Cuts while there is a cutter, and otherwise scribbles with a random pen once the layer takes
 * touches.
 */
#include "drive/player.h"
#include "nibbleton/chains/bread/breadbutter/butter_layer.h"
#include "nibbleton/chains/bread/breadbutter/cutter.h"

namespace nibbleton::bread {

void playBreadbutter(drive::Player& child) {
  if (const auto cutter = child.find<Cutter>()) {
    const auto ahead = cutter->track().ahead();
    // Starting at the cutter's own position puts the finger on it. Ten points ahead take 0.7 s.
    std::vector<Vec2> way{cutter->position()};
    way.insert(way.end(), ahead.begin(), ahead.end());
    child.dragAlong(way, 0.2 + 0.05 * double(ahead.size()));
    return;
  }
  const auto layer = child.find<ButterLayer>();
  if (!layer->canTouch()) return;
  child.tap(child.random().pick(layer->ui()->pens()));
  child.scribble(child.find<Canvas>());
}

}  // namespace nibbleton::bread
