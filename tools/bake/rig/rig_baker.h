#pragma once

#include "bake/baker.h"

namespace bake {

/// Bakes assets/<owner>/<name>.rig (docs/rigs.md) into bone/<owner>/<name>.json and its atlas, <name>.png.
Baker rigBaker(const Assets& assets);

}  // namespace bake
