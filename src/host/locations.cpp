/*
 * Works out where the resources lie and where pictures are saved, from the program's own path and
 * the environment, and checks the second folder.
 */
#include "host/locations.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"

namespace host {
namespace fs = std::filesystem;
namespace {

// The XDG rules ignore a relative value as they do an empty one.
fs::path absolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

fs::path findResourceRoot() {
  // The link names the running binary whatever the working folder is. From /usr/bin/nibbleton the
  // two steps up give /usr, and the installed root is then /usr/share/nibbleton/game.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = prefix / "share/nibbleton/game";
  for (const fs::path& root : {installed, prefix}) {
    if (fs::is_directory(root / "res/subModules")) return root;
  }
  throw std::runtime_error("the game's pictures and sounds are in neither " + (prefix / "res").string() +
                           " nor " + (installed / "res").string());
}

fs::path defaultDataFolder() {
  if (const fs::path data = absolutePathIn("XDG_DATA_HOME"); !data.empty()) return data / "nibbleton";
  if (const fs::path home = absolutePathIn("HOME"); !home.empty()) return home / ".local/share/nibbleton";
  throw std::runtime_error("HOME is not set: name a folder for saved pictures with --data");
}

void checkDataFolder(const fs::path& folder) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  // `access` is asked just when the folder exists, so that an earlier failure keeps its own reason
  // for the warning. Neither call throws for a folder that cannot be made or written.
  if (!failure && ::access(folder.c_str(), W_OK) != 0) failure.assign(errno, std::generic_category());
  if (!failure) return;
  engine::log::warning("pictures cannot be saved in {}: {}", folder.string(), failure.message());
}

}  // namespace host
