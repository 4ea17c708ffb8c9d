/*
 * Acts on the first thing it finds: swipes the lid up, drags the dot to the end of the cut, or
 * taps a random slice.
 */
#include "drive/player.h"
#include "nibbleton/chains/pizza/pizzaopen/box.h"
#include "nibbleton/chains/pizza/pizzaopen/cut.h"
#include "nibbleton/chains/pizza/pizzaopen/open_layer.h"

namespace nibbleton::pizza {

void playPizzaopen(drive::Player& child) {
  if (const auto lid = child.find<Box>()->lid()) {
    // A lid that takes no touch yet uses up the turn.
    if (child.takesTouch(*lid)) child.swipe(lid, {0, 120});
  } else if (const auto cut = child.find<Cut>()) {
    child.drag(cut->dot(), cut->endOnScreen(), 0.8);
  } else if (const auto& slices = child.find<OpenLayer>()->slices(); !slices.empty()) {
    child.tap(child.random().pick(slices)->worldPosition());
    child.wait(0.6);
  }
}

}  // namespace nibbleton::pizza
