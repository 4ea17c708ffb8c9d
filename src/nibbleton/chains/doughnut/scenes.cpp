/*
 * Registers the doughnut chain in the scene table as five named steps, each tied to its layer
 * class. The name "doughnutswim" is also what SwimLayer passes to after<> when it leaves, so a
 * rename has to cover both places.
 */
#include "nibbleton/chains/doughnut/doughnutchoose/choose_layer.h"
#include "nibbleton/chains/doughnut/doughnutopen/open_layer.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/ride_layer.h"
#include "nibbleton/chains/doughnut/doughnutsugar/sugar_layer.h"
#include "nibbleton/chains/doughnut/doughnutswim/swim_layer.h"

namespace nibbleton::doughnut {

void addScenes(SceneTable& table) {
  table.addChain<chains::Doughnut>(Tune::doughnut, {}, step<"doughnutopen", OpenLayer>(),
                                   step<"doughnutswim", SwimLayer>({.firstTime = flag::doughnutswimEnter}),
                                   step<"doughnutchoose", ChooseLayer>(),
                                   step<"doughnutrollercoaster", RideLayer>(),
                                   step<"doughnutsugar", SugarLayer>());
}

}  // namespace nibbleton::doughnut
