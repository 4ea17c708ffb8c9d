/*
 * Adds a backdrop with a decoration at the place the caller picks, and builds a fruit's image path
 * from its id.
 */
#include "nibbleton/chains/icecream/parlour.h"
#include "names/icecream.h"

namespace nibbleton::icecream {

void addParlour(Node& layer, Vec2 chime) {
  layer.add<Backdrop>(pictures::fruit_bg);
  layer.add<Sprite>(pictures::fruit_decoration).setPosition(layer.screen().at(chime));
}

std::string fruitImage(int fruitId) { return fmt::format("icecream/fruit/fruit/{}.png", fruitId); }

}  // namespace nibbleton::icecream
