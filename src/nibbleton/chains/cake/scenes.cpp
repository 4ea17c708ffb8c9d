#include "nibbleton/chains/cake/cakediy/diy_layer.h"
#include "nibbleton/chains/cake/cakefind/find_layer.h"
#include "nibbleton/chains/cake/cakelighting/lighting_layer.h"
#include "nibbleton/chains/cake/cakeopen/open_layer.h"

namespace nibbleton::cake {

void addScenes(SceneTable& table) {
  table.addChain({Food::cake, Tune::cake}, {{.tag = "cakeopen", .main = layer<OpenLayer>()},
                                            {.tag = "cakediy", .main = layer<DiyLayer>()},
                                            {.tag = "cakefind", .main = layer<FindLayer>()},
                                            {.tag = "cakelighting", .main = layer<LightingLayer>()}});
}

}  // namespace nibbleton::cake
