/*
 * Registers the ice cream chain with its tune and four steps. A step's name is also the key its
 * layer passes to after, as OpenLayer does with "icecreamopen", so the two must match.
 */
#include "nibbleton/chains/icecream/icecreamdecorate/decorate_layer.h"
#include "nibbleton/chains/icecream/icecreamfruit/fruit_layer.h"
#include "nibbleton/chains/icecream/icecreammake/make_layer.h"
#include "nibbleton/chains/icecream/icecreamopen/open_layer.h"

namespace nibbleton::icecream {

void addScenes(SceneTable& table) {
  table.addChain<chains::Icecream>(Tune::icecream, {}, step<"icecreamopen", OpenLayer>(),
                                   step<"icecreamfruit", FruitLayer>(), step<"icecreammake", MakeLayer>(),
                                   step<"icecreamdecorate", DecorateLayer>());
}

}  // namespace nibbleton::icecream
