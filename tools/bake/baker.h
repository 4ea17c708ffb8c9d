#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/source.h"

namespace bake {

/// Where a job works: a fresh folder of its own, thrown away afterwards.
class Workbench {
 public:
  explicit Workbench(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// The file that the job must leave its result in. It has the ending of the job's output.
  std::filesystem::path output;

  /// A scratch file.
  std::filesystem::path file(std::string_view name) const { return folder_ / name; }
  /// Runs a program in the folder, without a shell. If it fails, throws with what it printed; else returns
  /// that.
  std::string run(const std::vector<std::string>& command) const;

 private:
  std::filesystem::path folder_;
};

/// The making of one file. It runs on any thread, and only if no cache holds the result of the same recipe.
struct Job {
  Where where;         ///< Named if `make` throws.
  std::string output;  ///< In the baked tree: see Source::image and Source::resource.
  std::string recipe;  ///< Everything that decides the result. Together with the baker's version, its key.
  /// Without one, the recipe is itself the result: for files that are cheap to compute while planning.
  std::function<void(const Workbench&)> make;
  double cost = 0;  ///< Roughly, in seconds. Long jobs start first.
};

/// Turns the sources with one file ending into jobs.
struct Baker {
  std::string ending;  ///< ".svg"
  int version = 1;     ///< Raise it whenever `make` would give another result for the same recipe.
  /// Called on every run, for several sources at once, so it leaves slow work to the jobs. Throws Error.
  std::function<std::vector<Job>(const Source&)> plan;
};

/// Every baker. They and their jobs may refer to `assets`, which must outlive them.
std::vector<Baker> allBakers(const Assets& assets);

}  // namespace bake
