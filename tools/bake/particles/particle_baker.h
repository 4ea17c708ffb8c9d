#pragma once

#include "bake/baker.h"

namespace bake {

/// Bakes each system of a .particles file (docs/particles.md) to particle/<name>.plist.
Baker particleBaker(const Assets& assets);

}  // namespace bake
