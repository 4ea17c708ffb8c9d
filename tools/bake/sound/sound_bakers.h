#pragma once

#include "bake/baker.h"

/// Effects, narration and music from text; docs/sounds.md describes the formats.
namespace bake {

Baker effectBaker(const Assets& assets);
Baker narrationBaker();
Baker musicBaker();

}  // namespace bake
