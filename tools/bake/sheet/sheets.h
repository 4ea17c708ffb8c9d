#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/baker.h"
#include "bake/sheet/expression.h"
#include "bake/sheet/picture.h"

namespace bake {

/// A parsed sheet file.
class Sheet {
 public:
  /// Malformed XML throws only from root() and named(), so that it stops no sheet but those that need this.
  explicit Sheet(const Source& source);

  const Source& source() const { return source_; }
  pugi::xml_node root() const;
  Where where(pugi::xml_node node) const { return whereOffset(node.offset_debug()); }
  /// The elements that answer to "#id", "colour name" or "look name".
  std::vector<pugi::xml_node> named(const std::string& key) const;

 private:
  Where whereOffset(std::ptrdiff_t offset) const;
  void index(pugi::xml_node parent);

  const Source& source_;
  pugi::xml_document document_;
  std::optional<Error> fault_;
  std::multimap<std::string, pugi::xml_node> names_;
};

/// All the sheets of the assets (docs/pictures.md). Any number of threads may use it at once.
class Sheets {
 public:
  explicit Sheets(const Assets& assets);

  /// The pictures that a sheet makes. Throws Error.
  std::vector<Picture> pictures(const Source& sheet) const;
  /// Its skins for rigs (docs/rigs.md), each with its name for a path. One that gives no box has an empty
  /// one.
  std::vector<Picture> skins(const Source& sheet, const Variables& parameters) const;

  /// By its path in the assets folder; null if there is none.
  const Sheet* find(const std::string& path) const;
  /// The sheets whose colours, looks and parts all others can use.
  const std::vector<const Sheet*>& library() const { return library_; }

 private:
  std::map<std::string, Sheet> sheets_;
  std::vector<const Sheet*> library_;
};

Baker sheetBaker(const Assets& assets);

}  // namespace bake
