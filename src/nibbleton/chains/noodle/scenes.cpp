#include "nibbleton/chains/noodle/noodlebath/bath_layer.h"
#include "nibbleton/chains/noodle/noodleblowdry/blowdry_layer.h"
#include "nibbleton/chains/noodle/noodlecolor/dye_layer.h"
#include "nibbleton/chains/noodle/noodlehot/hot_layer.h"
#include "nibbleton/chains/noodle/noodleopen/open_layer.h"

namespace nibbleton::noodle {

void addScenes(SceneTable& table) {
  table.addChain(
      {Food::noodle, Tune::noodle, pageName::noodle},
      {{.tag = "noodleopen", .main = layer<OpenLayer>(), .firstTime = flag::noodleFirstOpen},
       {.tag = "noodlebath", .main = layer<BathLayer>()},
       {.tag = "noodleblowdry", .main = layer<BlowdryLayer>()},
       {.tag = "noodlehot", .main = layer<HotLayer>(), .firstTime = flag::hotFirst, .bannerCheck = true},
       {.tag = "noodlecolor", .main = layer<DyeLayer>()}});
}

}  // namespace nibbleton::noodle
