#include "nibbleton/chains/icecream/parlour.h"

namespace nibbleton::icecream {

void addParlour(Node& layer, Vec2 chime) {
  layer.add<Backdrop>("icecream/fruit/bg.png");
  layer.add<Sprite>("icecream/fruit/decoration.png").setPosition(layer.screen().at(chime));
}

std::string fruitImage(int fruitId) { return fmt::format("icecream/fruit/fruit/{}.png", fruitId); }

}  // namespace nibbleton::icecream
