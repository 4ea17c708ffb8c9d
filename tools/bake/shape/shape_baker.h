#pragma once

#include "bake/baker.h"

namespace bake {

/// Physics shapes: see docs/shapes.md.
Baker shapeBaker(const Assets& assets);

}  // namespace bake
