#include "nibbleton/chains/pizza/pizzaadd/add_layer.h"
#include "nibbleton/chains/pizza/pizzacollect/collect_layer.h"
#include "nibbleton/chains/pizza/pizzacut/cut_layer.h"
#include "nibbleton/chains/pizza/pizzaopen/open_layer.h"

namespace nibbleton::pizza {

void addScenes(SceneTable& table) {
  table.addChain({Food::pizza, Tune::pizza}, {{.tag = "pizzaopen", .main = layer<OpenLayer>()},
                                              {.tag = "pizzacut", .main = layer<CutLayer>()},
                                              {.tag = "pizzacollect",
                                               .main = layer<CollectLayer, PizzaCollectParams>(),
                                               .firstTime = flag::pizzaCollectEnter},
                                              {.tag = "pizzaadd", .main = layer<AddLayer>()}});
}

}  // namespace nibbleton::pizza
