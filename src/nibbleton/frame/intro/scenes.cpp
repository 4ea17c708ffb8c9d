#include "nibbleton/frame/intro/intro_buttons.h"
#include "nibbleton/frame/intro/intro_layer.h"

namespace nibbleton::intro {
namespace {

/// The first scene has none before it to read its rigs in, but they are asked for together and read two at a
/// time. The chooser, next, wears the rest of these foods' rigs.
zq::Scene::Needs needs() { return {.rigs = cast::rigsOf(kWalkers)}; }

}  // namespace

void addScenes(SceneTable& table) {
  table.add({.tag = "intro",
             .main = layer<IntroLayer>(),
             .buttons = layer<IntroButtons, IntroParams>(),
             .needs = needsOf<needs>,
             .music = Tune::intro,
             .beginsPage = pageName::intro,
             .endsPage = pageName::intro});
}

}  // namespace nibbleton::intro
