/*
 * Registers the three lollipop steps as one chain, under the same names that their layers pass to
 * after when they finish.
 */
#include "nibbleton/chains/lollipop/lollipopcolor/spray_layer.h"
#include "nibbleton/chains/lollipop/lollipopopen/open_layer.h"
#include "nibbleton/chains/lollipop/lollipoptie/tie_layer.h"

namespace nibbleton::lollipop {

void addScenes(SceneTable& table) {
  table.addChain<chains::Lollipop>(Tune::lollipop, pageName::lollipop,
                                   step<"lollipopopen", OpenLayer>({.firstTime = flag::lollipopFirstOpen}),
                                   step<"lollipopcolor", SprayLayer>(), step<"lollipoptie", TieLayer>());
}

}  // namespace nibbleton::lollipop
