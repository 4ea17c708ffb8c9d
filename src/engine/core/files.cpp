#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

bool writeSynced(const Path& file, std::string_view contents) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  while (!contents.empty()) {
    const ssize_t written = ::write(descriptor, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) break;
    contents.remove_prefix(size_t(written));
  }
  const bool synced = contents.empty() && ::fsync(descriptor) == 0;
  return ::close(descriptor) == 0 && synced;
}

}  // namespace

std::optional<std::string> readFile(const Path& file) {
  std::error_code failure;
  const auto size = std::filesystem::file_size(file, failure);
  if (failure) return std::nullopt;
  std::string contents(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(contents.data(), std::streamsize(size)))
    return std::nullopt;
  return contents;
}

bool canWrite(const Path& file) {
  const Path draft = Path(file) += ".part";
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor >= 0 && ::close(descriptor) == 0) return true;
  log::error("cannot write {}: {}", file.string(), std::strerror(errno));
  return false;
}

bool writeFile(const Path& file, std::string_view contents) {
  const Path draft = Path(file) += ".part";
  std::error_code
      ignored;  // Whatever goes wrong here shows again, with its reason, when the draft is opened.
  std::filesystem::create_directories(file.parent_path(), ignored);
  if (writeSynced(draft, contents) && ::rename(draft.c_str(), file.c_str()) == 0) return true;
  log::error("cannot write {}: {}", file.string(), std::strerror(errno));
  std::filesystem::remove(draft, ignored);
  return false;
}

std::optional<Path> Files::find(const Path& name) const {
  std::error_code unreadable;
  if (name.is_absolute()) {
    return std::filesystem::is_regular_file(name, unreadable) ? std::optional(name) : std::nullopt;
  }
  for (const Path& folder : searchPaths_) {
    Path candidate = root_ / folder / name;
    if (std::filesystem::is_regular_file(candidate, unreadable)) return candidate;
  }
  return std::nullopt;
}

}  // namespace engine
