/*
 * Registers the pizza chain with its four steps in order, pizzaopen, pizzacut, pizzacollect and
 * pizzaadd, each tied to its layer; only pizzacollect is given a first-time flag.
 */
#include "nibbleton/chains/pizza/pizzaadd/add_layer.h"
#include "nibbleton/chains/pizza/pizzacollect/collect_layer.h"
#include "nibbleton/chains/pizza/pizzacut/cut_layer.h"
#include "nibbleton/chains/pizza/pizzaopen/open_layer.h"

namespace nibbleton::pizza {

void addScenes(SceneTable& table) {
  table.addChain<chains::Pizza>(Tune::pizza, {}, step<"pizzaopen", OpenLayer>(), step<"pizzacut", CutLayer>(),
                                step<"pizzacollect", CollectLayer>({.firstTime = flag::pizzaCollectEnter}),
                                step<"pizzaadd", AddLayer>());
}

}  // namespace nibbleton::pizza
