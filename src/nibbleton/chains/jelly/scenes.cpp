/*
 * Registers the steps of the jelly chain with their layers, and names the pictures that the slide
 * step needs ahead of time.
 */
#include "names/jelly.h"
#include "nibbleton/chains/jelly/jellyfeed/feed_layer.h"
#include "nibbleton/chains/jelly/jellyopen/open_layer.h"
#include "nibbleton/chains/jelly/jellyslide/slide_layer.h"

namespace nibbleton::jelly {

namespace {

/// The slide's backgrounds, decoded while the cups step fades out.
zq::Scene::Needs slideNeeds() {
  // These are the three pictures that SlideLayer::addScenery() places; one added there belongs in
  // this list too.
  return {.pictures = {pictures::jellyslide_bg1, pictures::jellyslide_bg2, pictures::jellyslide_bg4}};
}

}  // namespace

void addScenes(SceneTable& table) {
  table.addChain<chains::Jelly>(
      Tune::jelly, pageName::jelly, step<"jellyopen", OpenLayer>(),
      step<"jellyslide", SlideLayer>({.needs = needsOf<slideNeeds>, .firstTime = flag::slideFirstEnterUmeng}),
      step<"jellyfeed", FeedLayer>({.bannerCheck = true}));
}

}  // namespace nibbleton::jelly
