/*
 * Registers the four steps of the bread chain in playing order. The names "breadopen" and
 * "breadcut" are the ones that their layers give to after<> on leaving.
 */
#include "nibbleton/chains/bread/breadbake/slide_layer.h"
#include "nibbleton/chains/bread/breadbutter/butter_layer.h"
#include "nibbleton/chains/bread/breadcut/cut_layer.h"
#include "nibbleton/chains/bread/breadopen/open_layer.h"

namespace nibbleton::bread {

void addScenes(SceneTable& table) {
  table.addChain<chains::Bread>(
      Tune::bread, pageName::bread, step<"breadopen", OpenLayer>(), step<"breadcut", CutLayer>(),
      step<"breadbake", SlideLayer>({.bannerCheck = true}), step<"breadbutter", ButterLayer>());
}

}  // namespace nibbleton::bread
