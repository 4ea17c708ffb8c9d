/*
 * Loads the assets folder into memory and answers lookups on it, with the plain file reading and
 * writing beneath. `read` gathers the files and the constructor sorts them, so results do not
 * depend on the order in which the file system lists them.
 */
#include "bake/source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::string Where::text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }

std::string Source::resource(std::string_view name) const {
  return (owner() == "shell" ? "" : "subModules/nibbleton/res/") + std::string(name);
}

Assets::Assets(std::vector<Source> sources) : sources_(std::move(sources)) {
  std::ranges::sort(sources_, {}, &Source::path);
}

Assets Assets::read(const fs::path& folder) {
  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Only the file's own name is tested for a dot, so files inside a dotted folder are still
    // read.
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    sources.push_back({entry.path().lexically_relative(folder), readFile(entry.path())});
  }
  return Assets(std::move(sources));
}

// The pointers refer into `sources_` and are good only while this object lives unmoved and
// unchanged.
std::vector<const Source*> Assets::endingIn(std::string_view ending) const {
  std::vector<const Source*> found;
  for (const Source& source : sources_) {
    if (source.path.ends_with(ending)) found.push_back(&source);
  }
  return found;
}

const Source* Assets::find(std::string_view path) const {
  const auto found = std::ranges::find(sources_, path, &Source::path);
  return found == sources_.end() ? nullptr : &*found;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  // Closing flushes the last buffered bytes, so a full disk may show only now; the check has to
  // follow.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
