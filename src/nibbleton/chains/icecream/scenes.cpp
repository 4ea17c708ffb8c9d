#include "nibbleton/chains/icecream/icecreamdecorate/decorate_layer.h"
#include "nibbleton/chains/icecream/icecreamfruit/fruit_layer.h"
#include "nibbleton/chains/icecream/icecreammake/make_layer.h"
#include "nibbleton/chains/icecream/icecreamopen/open_layer.h"

namespace nibbleton::icecream {

void addScenes(SceneTable& table) {
  table.addChain({.food = Food::icecream, .music = Tune::icecream},
                 {{.tag = "icecreamopen", .main = layer<OpenLayer>()},
                  {.tag = "icecreamfruit", .main = layer<FruitLayer>()},
                  {.tag = "icecreammake", .main = layer<MakeLayer, IcecreamFruits>()},
                  {.tag = "icecreamdecorate", .main = layer<DecorateLayer, IcecreamFruits>()}});
}

}  // namespace nibbleton::icecream
