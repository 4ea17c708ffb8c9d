#include "nibbleton/chains/doughnut/doughnutchoose/choose_layer.h"
#include "nibbleton/chains/doughnut/doughnutopen/open_layer.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/ride_layer.h"
#include "nibbleton/chains/doughnut/doughnutsugar/sugar_layer.h"
#include "nibbleton/chains/doughnut/doughnutswim/swim_layer.h"

namespace nibbleton::doughnut {

void addScenes(SceneTable& table) {
  table.addChain({Food::doughnut, Tune::doughnut},
                 {{.tag = "doughnutopen", .main = layer<OpenLayer>()},
                  {.tag = "doughnutswim", .main = layer<SwimLayer>(), .firstTime = flag::doughnutswimEnter},
                  {.tag = "doughnutchoose", .main = layer<ChooseLayer, DoughnutColors>()},
                  {.tag = "doughnutrollercoaster", .main = layer<RideLayer, DoughnutData>()},
                  {.tag = "doughnutsugar", .main = layer<SugarLayer, DoughnutData>()}});
}

}  // namespace nibbleton::doughnut
