/*
 * Drags a random ingredient to a random free slot of a random pizza. It does nothing when no pizza
 * has a free slot or no ingredient is left, so pick is never given an empty list.
 */
#include "drive/player.h"
#include "nibbleton/chains/pizza/pizzaadd/add_layer.h"
#include "nibbleton/chains/pizza/pizzaadd/guest.h"

namespace nibbleton::pizza {

void playPizzaadd(drive::Player& child) {
  const auto pizzas = child.all<Guest>([](Guest& pizza) { return !pizza.freeSlots().empty(); });
  const auto& ingredients = child.find<AddLayer>()->ingredients();
  if (pizzas.empty() || ingredients.empty()) return;
  const auto pizza = child.random().pick(pizzas);
  child.drag(child.random().pick(ingredients), pizza->slotPosition(child.random().pick(pizza->freeSlots())));
}

}  // namespace nibbleton::pizza
