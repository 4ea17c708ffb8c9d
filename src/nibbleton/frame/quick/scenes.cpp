/*
 * Registers QuickLayer as the main layer of the bare "quick" scene.
 */
#include "nibbleton/frame/quick/quick_layer.h"

namespace nibbleton::quick {

void addScenes(SceneTable& table) { table.add({.tag = "quick", .main = layer<QuickLayer>(), .bare = true}); }

}  // namespace nibbleton::quick
