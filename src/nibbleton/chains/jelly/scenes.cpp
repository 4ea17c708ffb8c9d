#include "names/jelly.h"
#include "nibbleton/chains/jelly/jellyfeed/feed_layer.h"
#include "nibbleton/chains/jelly/jellyopen/open_layer.h"
#include "nibbleton/chains/jelly/jellyslide/slide_layer.h"

namespace nibbleton::jelly {

void addScenes(SceneTable& table) {
  table.addChain(
      {Food::jelly, Tune::jelly, pageName::jelly},
      {{.tag = "jellyopen", .main = layer<OpenLayer>()},
       {.tag = "jellyslide",
        .main = layer<SlideLayer>(),
        .needs =
            [](const std::any&) {
              return zq::Scene::Needs{
                  .pictures = {pictures::jellyslide_bg1, pictures::jellyslide_bg2, pictures::jellyslide_bg4}};
            },
        .firstTime = flag::slideFirstEnterUmeng},
       {.tag = "jellyfeed", .main = layer<FeedLayer>(), .bannerCheck = true}});
}

}  // namespace nibbleton::jelly
