#include "nibbleton/frame/happyending/end_base.h"

namespace nibbleton::happyending {

void addScenes(SceneTable& table) {
  table.add({.tag = "Happyending", .main = layer<EndBase, FinaleRecord>(), .event = Event::finaleEntered});
}

}  // namespace nibbleton::happyending
