#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "bake/baker.h"

namespace bake {

struct OvenSettings {
  std::filesystem::path tree;   ///< The baked tree.
  std::filesystem::path cache;  ///< Results by key. Any number of trees and processes may share it.
  unsigned threads = 1;
  std::ostream* progress = nullptr;
};

/// What a run did with each file.
struct Report {
  int made = 0;
  int fromCache = 0;
  int unchanged = 0;
  int removed = 0;
  std::vector<std::string> errors;  ///< Sorted. A faulty source does not keep the others from being baked.
};

/// Brings the baked tree up to date with the assets, and removes what earlier runs made and no source makes
/// now.
Report bakeAll(const Assets& assets, const std::vector<Baker>& bakers, const OvenSettings& settings);

/// The jobs that make `resource`, found by planning alone: a path in the baked tree or its end, with or
/// without its ending ("img/x2/jelly/jellyfeed/bench.png", "bone/jelly/gd_sg1", a sound's id). `report` gets
/// the faults of the sources that could not be planned.
std::vector<Job> jobsMaking(const Assets& assets, const std::vector<Baker>& bakers, std::string_view resource,
                            Report& report);

/// The user's cache folder for baked files.
std::filesystem::path defaultCache();

}  // namespace bake
