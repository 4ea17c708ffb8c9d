#pragma once

#include "bake/baker.h"

/// Effects, narration and music from text; docs/sounds.md describes the formats.
namespace bake {

Baker effectBaker(const Assets& assets);
Baker narrationBaker();
Baker musicBaker();

struct Alike {
  std::string first, second;
  double likeness;
};
/// Every pair of baked effect rows of different names, or only of `voice` rows, most alike first; see
/// sound::likeness.
std::vector<Alike> mostAlikeEffects(const Assets& assets, const std::filesystem::path& tree,
                                    const Workbench& bench, unsigned threads, bool voicesOnly);

}  // namespace bake
