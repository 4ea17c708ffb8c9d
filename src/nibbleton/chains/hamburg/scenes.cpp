/*
 * Registers the five steps of the hamburger chain in playing order, each with the layer that runs
 * it. The opening, trimming and cutting layers name their own step in after<>, so those names must
 * match these.
 */
#include "nibbleton/chains/hamburg/hamburgadd/add_layer.h"
#include "nibbleton/chains/hamburg/hamburgbbq/bbq_layer.h"
#include "nibbleton/chains/hamburg/hamburgcut/cut_layer.h"
#include "nibbleton/chains/hamburg/hamburgopen/open_layer.h"
#include "nibbleton/chains/hamburg/hamburgtrim/trim_layer.h"

namespace nibbleton::hamburg {

void addScenes(SceneTable& table) {
  table.addChain<chains::Hamburg>(Tune::hamburg, {}, step<"hamburgopen", OpenLayer>(),
                                  step<"hamburgtrim", TrimLayer>(), step<"hamburgcut", CutLayer>(),
                                  step<"hamburgbbq", BbqLayer>(), step<"hamburgadd", AddLayer>());
}

}  // namespace nibbleton::hamburg
