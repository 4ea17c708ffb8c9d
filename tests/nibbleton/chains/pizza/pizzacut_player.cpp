/*
 * Slashes through a flying food that is on screen and above 150, once the meter exists.
 */
#include "drive/player.h"
#include "nibbleton/chains/pizza/meter.h"
#include "nibbleton/chains/pizza/pizzacut/flyer.h"

namespace nibbleton::pizza {

void playPizzacut(drive::Player& child) {
  if (!child.find<Meter>()) return;
  const auto food = child.find<Flyer>(
      [&](Flyer& food) { return food.y() > 150 && child.screen().rect().contains(food.position()); });
  if (!food) return;
  // The stroke starts (110, 70) up and right of the food, passes through it and ends (80, 50)
  // beyond.
  child.press(food->position() + Vec2{110, 70});
  child.moveTo(food, 0.2);
  child.moveTo(child.finger() - Vec2{80, 50}, 0.1);
}

}  // namespace nibbleton::pizza
