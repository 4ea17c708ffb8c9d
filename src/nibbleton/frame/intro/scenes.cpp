#include "nibbleton/frame/intro/intro_buttons.h"
#include "nibbleton/frame/intro/intro_layer.h"

namespace nibbleton::intro {

void addScenes(SceneTable& table) {
  table.add({.tag = "intro",
             .main = layer<IntroLayer>(),
             .buttons = layer<IntroButtons, IntroParams>(),
             .music = Tune::intro,
             .beginsPage = pageName::intro,
             .endsPage = pageName::intro});
}

}  // namespace nibbleton::intro
