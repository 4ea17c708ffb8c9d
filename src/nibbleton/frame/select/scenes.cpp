#include "nibbleton/frame/select/select_layer.h"

namespace nibbleton::select {

void addScenes(SceneTable& table) {
  table.add(
      {.tag = "select", .main = layer<SelectLayer>(), .event = Event::chooserEntered, .music = Tune::intro});
}

}  // namespace nibbleton::select
