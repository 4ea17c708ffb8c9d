#include "nibbleton/chains/hamburg/hamburgadd/add_layer.h"
#include "nibbleton/chains/hamburg/hamburgbbq/bbq_layer.h"
#include "nibbleton/chains/hamburg/hamburgcut/cut_layer.h"
#include "nibbleton/chains/hamburg/hamburgopen/open_layer.h"
#include "nibbleton/chains/hamburg/hamburgtrim/trim_layer.h"

namespace nibbleton::hamburg {

void addScenes(SceneTable& table) {
  table.addChain({.food = Food::hamburg, .music = Tune::hamburg},
                 {{.tag = "hamburgopen", .main = layer<OpenLayer>()},
                  {.tag = "hamburgtrim", .main = layer<TrimLayer>()},
                  {.tag = "hamburgcut", .main = layer<CutLayer>()},
                  {.tag = "hamburgbbq", .main = layer<BbqLayer>()},
                  {.tag = "hamburgadd", .main = layer<AddLayer>()}});
}

}  // namespace nibbleton::hamburg
