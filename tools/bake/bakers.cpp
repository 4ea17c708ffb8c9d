#include "bake/baker.h"

namespace bake {

namespace {

// A package's src/ folder holds nothing but its manifest.
std::vector<Job> planManifest(const Source& source) {
  return {{.where = source.at(),
           .output = "subModules/" + source.stem() + "/src/manifest.json",
           .recipe = source.text}};
}

}  // namespace

std::vector<Baker> allBakers([[maybe_unused]] const Assets& assets) {
  std::vector<Baker> bakers;
  bakers.push_back({.ending = ".manifest", .plan = planManifest});
  return bakers;
}

}  // namespace bake
