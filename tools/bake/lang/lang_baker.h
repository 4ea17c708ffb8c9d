#pragma once

#include "bake/baker.h"

namespace bake {

/// Text tables: see docs/texts.md.
Baker langBaker(const Assets& assets);

}  // namespace bake
