/*
 * Swipes the pizza into the lane of a falling ingredient, but not during the demonstration or
 * while the pizza cannot be touched.
 */
#include "drive/player.h"
#include "nibbleton/chains/pizza/pizzacollect/catcher.h"
#include "nibbleton/chains/pizza/pizzacollect/collect_layer.h"
#include "nibbleton/chains/pizza/pizzacollect/ingredient.h"

namespace nibbleton::pizza {

void playPizzacollect(drive::Player& child) {
  const auto layer = child.find<CollectLayer>();
  Catcher& pizza = layer->pizza();
  if (layer->phase() == CollectLayer::Phase::demonstration || !pizza.isCanTouch()) return;
  // Ingredients at 220 or lower are passed over.
  const auto next = child.find<Ingredient>([](Ingredient& ingredient) { return ingredient.y() > 220; });
  // While guiding, the swipe is made even when the lanes already match.
  if (!next || (next->lane() == pizza.lane() && !layer->isGuiding())) return;
  child.swipe(pizza, {pizza.stopX(next->lane()) - pizza.x(), 0}, 0.3);
}

}  // namespace nibbleton::pizza
