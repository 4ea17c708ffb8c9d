#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A place in a source file. Line 0 stands for the whole file.
struct Where {
  std::string file;
  int line = 0;

  /// "assets/jelly/open.svg:12"
  std::string text() const;
};

/// A fault in a source. Its text begins with the file and line.
class Error : public std::runtime_error {
 public:
  Error(const Where& where, const std::string& message) : runtime_error(where.text() + ": " + message) {}
};

/// One file of the assets folder.
struct Source {
  std::string path;  ///< Within the assets folder: "jelly/open.svg".
  std::string text;

  Where at(int line = 0) const { return {"assets/" + path, line}; }
  /// The first folder of the path: "common", "shell", "frame" or a food.
  std::string owner() const { return path.substr(0, path.find('/')); }
  /// The file name without its ending.
  std::string stem() const { return std::filesystem::path(path).stem(); }

  /// Where a resource of this source goes, relative to the baked tree: what lies under assets/shell goes to
  /// the shell's res/, all else to the package's.
  std::string resource(std::string_view name) const;
  /// The same for what the game finds on its picture path: pictures, rigs, particles and shapes.
  std::string image(std::string_view name) const { return resource("img/x2/" + std::string(name)); }
};

/// Every source, read once and sorted by path.
class Assets {
 public:
  explicit Assets(std::vector<Source> sources);
  static Assets read(const std::filesystem::path& folder);

  const std::vector<Source>& all() const { return sources_; }
  std::vector<const Source*> endingIn(std::string_view ending) const;
  /// Null if there is no such file.
  const Source* find(std::string_view path) const;

 private:
  std::vector<Source> sources_;
};

/// These throw std::runtime_error on failure. Writing makes the folders it needs.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bake
