#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Path = std::filesystem::path;

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> readFile(const Path& file);

/// Writes beside `file`, syncs and renames, so that a crash or a full disk leaves the old contents.
/// Creates missing folders. A failure is logged and gives false.
bool writeFile(const Path& file, std::string_view contents);
/// Whether `writeFile` can begin there, found by making its folders and its draft. A failure is logged.
bool canWrite(const Path& file);

/// Finds resources by name along the search paths.
class Files {
 public:
  /// `root` holds the "res" folder; relative search paths count from it.
  explicit Files(Path root) : root_(std::move(root)) {}

  const Path& root() const { return root_; }

  /// Earlier paths win.
  void setSearchPaths(std::vector<Path> folders) { searchPaths_ = std::move(folders); }
  const std::vector<Path>& searchPaths() const { return searchPaths_; }

  /// The file that `name` stands for. An absolute name stands for itself.
  std::optional<Path> find(const Path& name) const;

 private:
  Path root_;
  std::vector<Path> searchPaths_;
};

}  // namespace engine
