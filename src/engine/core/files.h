#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Path = std::filesystem::path;

/// No file that the game reads comes near this; a larger one is taken for damaged rather than filling memory.
constexpr std::uintmax_t kReadLimit = std::uintmax_t(64) << 20;

/// A whole file, or why it could not be had.
struct FileRead {
  enum class Status { read, missing, unreadable, tooLarge };
  Status status = Status::missing;
  std::string contents;  ///< When too large, the first bytes up to the limit, for what can be saved of it.
};

/// Reads the whole of a regular file of at most `limit` bytes. Anything but a missing file is logged.
FileRead readLimited(const Path& file, std::uintmax_t limit = kReadLimit);
/// The whole file, or nothing if it is missing, cannot be read or is larger than `limit`.
std::optional<std::string> readFile(const Path& file, std::uintmax_t limit = kReadLimit);

/// Writes a draft of its own beside `file`, syncs it, renames it over `file` and syncs the folder, so that a
/// crash, a power cut or a full disk leaves the old contents, and savers beside each other do not meet. The
/// draft is never reached through a link. Creates missing folders. A failure is logged and gives false.
bool writeFile(const Path& file, std::string_view contents);
/// Whether `writeFile` can begin there, found by making its folders and a draft. A failure is logged.
bool canWrite(const Path& file);

/// How many damaged copies of one file are kept.
constexpr int kDamagedKept = 5;
/// Renames a damaged `file` to "<file>.damaged", or "<file>.damaged-2" and on while those are taken. The
/// first copies stay; once all are taken the last one gives way to the newest. Nothing if it cannot be moved.
std::optional<Path> setAside(const Path& file);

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
