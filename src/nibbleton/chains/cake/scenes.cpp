/*
 * Registers the cake chain in the scene table, each step pairing the name that scene changes refer
 * to with the layer that plays it.
 */
#include "nibbleton/chains/cake/cakediy/diy_layer.h"
#include "nibbleton/chains/cake/cakefind/find_layer.h"
#include "nibbleton/chains/cake/cakelighting/lighting_layer.h"
#include "nibbleton/chains/cake/cakeopen/open_layer.h"

namespace nibbleton::cake {

void addScenes(SceneTable& table) {
  table.addChain<chains::Cake>(Tune::cake, {}, step<"cakeopen", OpenLayer>(), step<"cakediy", DiyLayer>(),
                               step<"cakefind", FindLayer>(), step<"cakelighting", LightingLayer>());
}

}  // namespace nibbleton::cake
