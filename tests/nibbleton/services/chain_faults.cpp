// Built once for each FAULT by the tests in tests/CMakeLists.txt: each fault must stop the build with its own
// message, and without one this must build, so that a fault cannot fail for another reason.
#include "nibbleton/toolkit/tools.h"

namespace nibbleton {
namespace {

struct Layer : zq::Layer {};

[[maybe_unused]] void handOver([[maybe_unused]] Node& layer, [[maybe_unused]] SceneTable& table) {
#if FAULT == 1  // A misspelt step.
  Tools::whiteEnterScene(after<"jelyopen">, layer);
#elif FAULT == 2  // Another record than the list names.
  Tools::whiteEnterScene(after<"doughnutswim">, layer, DoughnutData{});
#elif FAULT == 3  // A record where the list names none.
  Tools::whiteEnterScene(after<"jellyopen">, layer, JellyData{});
#elif FAULT == 4  // The last step has no step after it.
  Tools::whiteEnterScene(after<"jellyfeed">, layer);
#elif FAULT == 5  // Rows out of the list's order.
  table.addChain<chains::Jelly>(Tune::jelly, {}, step<"jellyslide", Layer>(), step<"jellyopen", Layer>(),
                                step<"jellyfeed", Layer>());
#elif FAULT == 6  // A list in which a step takes another record than the one before gives.
  static_assert(
      ChainOf<Food::jelly, Step<"a", NoRecord, DoughnutColors>, Step<"b", DoughnutData, JellyData> >::names
          .size());
#elif FAULT == 7  // A list whose last step gives the finale another food's record.
  static_assert(ChainOf<Food::jelly, Step<"a">, Step<"b", NoRecord, BreadData> >::names.size());
#elif FAULT == 8  // The finale given another record than the chain's list names.
  gameOf(layer).enterFinale(after<"jellyfeed">, BreadData{});
#else
  gameOf(layer).enterFinale(after<"jellyfeed">, JellyData{});
  gameOf(layer).readyFinale(after<"breadbutter">);
  Tools::whiteEnterScene(after<"doughnutswim">, layer, DoughnutColors{});
  Tools::whiteEnterScene(after<"jellyopen">, layer);
  table.addChain<chains::Jelly>(Tune::jelly, {}, step<"jellyopen", Layer>(), step<"jellyslide", Layer>(),
                                step<"jellyfeed", Layer>());
#endif
}

}  // namespace
}  // namespace nibbleton
