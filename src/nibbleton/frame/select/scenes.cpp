#include "nibbleton/frame/select/select_layer.h"

namespace nibbleton::select {
namespace {

/// Every food's rig, in each variant that a portrait may be drawn in. The pictures need not be read ahead:
/// the chooser fades in, and they are decoded while it is hidden.
zq::Scene::Needs needs() { return {.rigs = cast::rigsOf(kFoods)}; }

}  // namespace

void addScenes(SceneTable& table) {
  table.add({.tag = "select",
             .main = layer<SelectLayer>(),
             .needs = needsOf<needs>,
             .event = Event::chooserEntered,
             .music = Tune::intro});
}

}  // namespace nibbleton::select
