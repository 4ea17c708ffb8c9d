#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/studio.h"
#include "bake/sound/wave.h"

namespace bake::sound {

/// Who speaks an owner's voice sources (`say`, `vocal`): semitones above a small child's pitch, a mouth so
/// many times a small child's, and how breathily.
struct Speaker {
  double pitch = 0;
  double size = 1;
  double breath = 0;  ///< Added to a sung syllable's own.
};

/// The finished sound of a recipe: levelled, and with soft edges or, for a loop, with no seam.
Wave performEffect(const Recipe& recipe, bool loop, const Studio& studio, const Speaker& speaker = {});

/// A narrator's line, unhurried and louder than any effect or music.
/// Questions, and exclamations in a line of `praise`, rise at the end.
Wave performNarration(const std::string& line, bool praise, const Studio& studio);

/// A tune as a quiet stereo loop.
Wave performTune(const std::string& abc, const Studio& studio);

}  // namespace bake::sound
