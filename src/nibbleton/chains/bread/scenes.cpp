#include "nibbleton/chains/bread/breadbake/slide_layer.h"
#include "nibbleton/chains/bread/breadbutter/butter_layer.h"
#include "nibbleton/chains/bread/breadcut/cut_layer.h"
#include "nibbleton/chains/bread/breadopen/open_layer.h"

namespace nibbleton::bread {

void addScenes(SceneTable& table) {
  table.addChain({Food::bread, Tune::bread, pageName::bread},
                 {{.tag = "breadopen", .main = layer<OpenLayer>()},
                  {.tag = "breadcut", .main = layer<CutLayer>()},
                  {.tag = "breadbake", .main = layer<SlideLayer>(), .bannerCheck = true},
                  {.tag = "breadbutter", .main = layer<ButterLayer>()}});
}

}  // namespace nibbleton::bread
