#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// A draft this old was left by a saver that died; one that is still writing is seconds old.
constexpr auto kAbandoned = std::chrono::minutes(10);

std::string reason() { return std::strerror(errno); }

// Closes on every way out.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }
  int get() const { return number_; }
  /// False, with errno, when closing reports a late failure of the writes.
  bool close() { return ::close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

bool writeAll(int descriptor, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(descriptor, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    contents.remove_prefix(size_t(written));
  }
  return true;
}

std::string draftPrefix(const Path& file) { return file.filename().string() + "."; }

// Each saver draws a name of its own, as mkstemp does, and O_EXCL refuses any file or link already there.
std::pair<Descriptor, Path> openDraft(const Path& file) {
  thread_local std::mt19937_64 draws{std::random_device{}()};
  for (int attempt = 0; attempt < 64; ++attempt) {
    Path draft = file.parent_path() /
                 fmt::format("{}{}-{:08x}.part", draftPrefix(file), ::getpid(), uint32_t(draws()));
    Descriptor descriptor(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (descriptor.get() >= 0 || errno != EEXIST) return {std::move(descriptor), std::move(draft)};
  }
  return {Descriptor(-1), Path()};
}

// Without this a power cut can bring back the old name.
bool syncFolder(const Path& file) {
  const Path folder = file.parent_path().empty() ? Path(".") : file.parent_path();
  Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.get() < 0) return false;
  // Some file systems cannot sync a folder, and keep the rename anyway.
  return (::fsync(descriptor.get()) == 0 || errno == EINVAL) && descriptor.close();
}

void removeAbandonedDrafts(const Path& file) {
  std::error_code ignored;
  const std::string prefix = draftPrefix(file);
  const auto before = std::filesystem::file_time_type::clock::now() - kAbandoned;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(".part") && entry.last_write_time(ignored) < before)
      std::filesystem::remove(entry.path(), ignored);
  }
}

}  // namespace

FileRead readLimited(const Path& file, std::uintmax_t limit) {
  using Status = FileRead::Status;
  // Not blocking keeps a planted pipe from stopping the game; it is refused below.
  Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (descriptor.get() < 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
  const auto unreadable = [&](const std::string& why) {
    log::warning("cannot read {}: {}", file.string(), why);
    return FileRead{.status = Status::unreadable};
  };
  const auto tooLarge = [&](std::string head) {
    log::warning("{} is larger than {} bytes, and taken for damaged", file.string(), limit);
    head.resize(size_t(limit));
    return FileRead{.status = Status::tooLarge, .contents = std::move(head)};
  };
  struct stat about {};
  if (descriptor.get() < 0 || ::fstat(descriptor.get(), &about) != 0) return unreadable(reason());
  if (!S_ISREG(about.st_mode)) return unreadable("not a regular file");

  FileRead read{.status = Status::read};
  // One byte more than the size finds the end without growing; a file that grows meanwhile still meets the
  // limit.
  read.contents.resize(size_t(std::min<std::uintmax_t>(limit, about.st_size) + 1));
  size_t filled = 0;
  for (;;) {
    if (filled == read.contents.size()) {
      if (filled > limit) return tooLarge(std::move(read.contents));
      read.contents.resize(size_t(std::min<std::uintmax_t>(limit + 1, std::max<size_t>(4096, filled * 2))));
    }
    const ssize_t got = ::read(descriptor.get(), &read.contents[filled], read.contents.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return unreadable(reason());
    if (got == 0) break;
    filled += size_t(got);
  }
  read.contents.resize(filled);
  return read;
}

std::optional<std::string> readFile(const Path& file, std::uintmax_t limit) {
  FileRead read = readLimited(file, limit);
  if (read.status != FileRead::Status::read) return std::nullopt;
  return std::move(read.contents);
}

bool canWrite(const Path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  auto [descriptor, draft] = openDraft(file);
  if (descriptor.get() >= 0) {
    ::unlink(draft.c_str());
    return true;
  }
  log::error("cannot write {}: {}", file.string(), reason());
  return false;
}

bool writeFile(const Path& file, std::string_view contents) {
  std::error_code
      ignored;  // Whatever goes wrong here shows again, with its reason, when the draft is opened.
  std::filesystem::create_directories(file.parent_path(), ignored);
  auto [descriptor, draft] = openDraft(file);
  const bool renamed = descriptor.get() >= 0 && writeAll(descriptor.get(), contents) &&
                       ::fsync(descriptor.get()) == 0 && descriptor.close() &&
                       ::rename(draft.c_str(), file.c_str()) == 0;
  if (renamed && syncFolder(file)) {
    removeAbandonedDrafts(file);
    return true;
  }
  log::error("cannot write {}: {}", file.string(), reason());
  if (!renamed && !draft.empty()) ::unlink(draft.c_str());
  return false;
}

std::optional<Path> setAside(const Path& file) {
  Path aside;
  std::error_code failure;
  for (int copy = 1; copy <= kDamagedKept; ++copy) {
    aside = Path(file) += copy == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(copy);
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside, failure))) break;
  }
  // Replaces even a folder of that name in the last place, so that the count holds.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(aside, failure)))
    std::filesystem::remove_all(aside, failure);
  std::filesystem::rename(file, aside, failure);
  if (failure) {
    log::error("cannot set {} aside: {}", file.string(), failure.message());
    return std::nullopt;
  }
  return aside;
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
