#include "nibbleton/chains/cookies/cookiesjump/jump_layer.h"
#include "nibbleton/chains/cookies/cookiesopen/open_layer.h"
#include "nibbleton/chains/cookies/cookiesrepair/repair_layer.h"
#include "nibbleton/chains/cookies/cookiessandwich/sandwich_layer.h"

namespace nibbleton::cookies {

void addScenes(SceneTable& table) {
  table.addChain({Food::cookies, Tune::cookies, pageName::cookies},
                 {{.tag = "cookiesopen", .main = layer<OpenLayer>()},
                  {.tag = "cookiesjump", .main = layer<JumpLayer>(), .bannerCheck = true},
                  {.tag = "cookiesrepair", .main = layer<RepairLayer>()},
                  {.tag = "cookiessandwich", .main = layer<SandwichLayer>()}});
}

}  // namespace nibbleton::cookies
