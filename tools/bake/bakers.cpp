/*
 * Gathers the bakers for the different source endings into the one list that planning walks for
 * each source, and defines the simplest of them, the manifest copier, in place.
 */
#include "bake/baker.h"

#include "bake/lang/lang_baker.h"
#include "bake/particles/particle_baker.h"
#include "bake/rig/rig_baker.h"
#include "bake/shape/shape_baker.h"
#include "bake/sheet/sheets.h"
#include "bake/sound/sound_bakers.h"

namespace bake {

namespace {

// A package's src/ folder holds nothing but its manifest.
std::vector<Job> planManifest(const Source& source) {
  // With no `make`, the recipe is what gets written, so the manifest arrives unchanged and an edit
  // to it changes its key.
  return {{.where = source.at(),
           .output = "subModules/" + source.stem() + "/src/manifest.json",
           .recipe = source.text}};
}

}  // namespace

std::vector<Baker> allBakers(const Assets& assets) {
  std::vector<Baker> bakers;
  bakers.push_back({.ending = ".manifest", .plan = planManifest});
  bakers.push_back(langBaker(assets));
  bakers.push_back(shapeBaker(assets));
  bakers.push_back(effectBaker(assets));
  bakers.push_back(narrationBaker());
  bakers.push_back(musicBaker());
  bakers.push_back(sheetBaker(assets));
  bakers.push_back(rigBaker(assets));
  bakers.push_back(particleBaker(assets));
  return bakers;
}

}  // namespace bake
