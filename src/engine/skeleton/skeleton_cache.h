#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

struct Armature;
class Files;
class Journal;

/// Keeps the armatures that have been read. Emptying it never harms a skeleton, which shares ownership.
class SkeletonCache {
 public:
  SkeletonCache(const Files& files, const Journal& journal) : files_(files), journal_(journal) {}

  /// By resource path without its ending. Null, with an error in the journal, if missing or damaged.
  std::shared_ptr<const Armature> get(const std::string& file);
  void clear() { byFile_.clear(); }

 private:
  const Files& files_;
  const Journal& journal_;
  std::map<std::string, std::shared_ptr<const Armature>> byFile_;
};

}  // namespace engine
