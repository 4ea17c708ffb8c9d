/*
 * Registers the cookies chain with its four steps, each tying a name to its layer. The sandwich
 * layer repeats its name in `after<>`, so the two must change together.
 */
#include "nibbleton/chains/cookies/cookiesjump/jump_layer.h"
#include "nibbleton/chains/cookies/cookiesopen/open_layer.h"
#include "nibbleton/chains/cookies/cookiesrepair/repair_layer.h"
#include "nibbleton/chains/cookies/cookiessandwich/sandwich_layer.h"

namespace nibbleton::cookies {

void addScenes(SceneTable& table) {
  table.addChain<chains::Cookies>(Tune::cookies, pageName::cookies, step<"cookiesopen", OpenLayer>(),
                                  step<"cookiesjump", JumpLayer>({.bannerCheck = true}),
                                  step<"cookiesrepair", RepairLayer>(),
                                  step<"cookiessandwich", SandwichLayer>());
}

}  // namespace nibbleton::cookies
