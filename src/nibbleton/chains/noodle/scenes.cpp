/*
 * Registers the five steps of the noodle chain, each under the name that its layer passes to
 * after<> when it leaves, so the two must match.
 */
#include "nibbleton/chains/noodle/noodlebath/bath_layer.h"
#include "nibbleton/chains/noodle/noodleblowdry/blowdry_layer.h"
#include "nibbleton/chains/noodle/noodlecolor/dye_layer.h"
#include "nibbleton/chains/noodle/noodlehot/hot_layer.h"
#include "nibbleton/chains/noodle/noodleopen/open_layer.h"

namespace nibbleton::noodle {

void addScenes(SceneTable& table) {
  table.addChain<chains::Noodle>(
      Tune::noodle, pageName::noodle, step<"noodleopen", OpenLayer>({.firstTime = flag::noodleFirstOpen}),
      step<"noodlebath", BathLayer>(), step<"noodleblowdry", BlowdryLayer>(),
      step<"noodlehot", HotLayer>({.firstTime = flag::hotFirst, .bannerCheck = true}),
      step<"noodlecolor", DyeLayer>());
}

}  // namespace nibbleton::noodle
