#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"
#include "bake/sound/wave.h"

namespace bake::sound {

/// The finished sound of a recipe: levelled, and with soft edges or, for a loop, with no seam.
Wave performEffect(const Recipe& recipe, bool loop, const Studio& studio);

/// A narrator's line, unhurried and louder than any effect or music.
Wave performNarration(const std::string& line, const Studio& studio);

/// A tune as a quiet stereo loop.
Wave performTune(const std::string& abc, const Studio& studio);

}  // namespace bake::sound
