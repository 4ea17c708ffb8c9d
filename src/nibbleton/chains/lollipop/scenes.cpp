#include "nibbleton/chains/lollipop/lollipopcolor/spray_layer.h"
#include "nibbleton/chains/lollipop/lollipopopen/open_layer.h"
#include "nibbleton/chains/lollipop/lollipoptie/tie_layer.h"

namespace nibbleton::lollipop {

void addScenes(SceneTable& table) {
  table.addChain({Food::lollipop, Tune::lollipop, pageName::lollipop},
                 {{.tag = "lollipopopen", .main = layer<OpenLayer>(), .firstTime = flag::lollipopFirstOpen},
                  {.tag = "lollipopcolor", .main = layer<SprayLayer>()},
                  {.tag = "lollipoptie", .main = layer<TieLayer, LollipopData>()}});
}

}  // namespace nibbleton::lollipop
