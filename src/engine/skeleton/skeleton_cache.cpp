#include "engine/skeleton/skeleton_cache.h"

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/skeleton/armature.h"

namespace engine {

std::shared_ptr<const Armature> SkeletonCache::get(const std::string& file) {
  if (const auto known = byFile_.find(file); known != byFile_.end()) return known->second;
  const auto path = files_.find("img/x2/" + file + ".json");
  const auto json = path ? readFile(*path) : std::nullopt;
  if (!json) {
    journal_.error("missing armature " + file);
    return nullptr;
  }
  try {
    auto armature = std::make_shared<const Armature>(Armature::parse(*json));
    return byFile_[file] = std::move(armature);
  } catch (const std::exception& error) {
    journal_.error("unreadable armature " + file + ": " + error.what());
    return nullptr;
  }
}

}  // namespace engine
