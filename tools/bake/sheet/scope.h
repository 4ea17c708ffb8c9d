#pragma once

#include <functional>
#include <optional>
#include <pugixml.hpp>

#include "bake/sheet/colour.h"
#include "bake/sheet/expression.h"
#include "bake/sheet/sheets.h"

namespace bake {

inline bool is(pugi::xml_node node, std::string_view name) { return node.name() == name; }

/// Repeated pictures are numbered `n` from 1, repeated shapes `i` from 0.
enum class Counting { pictures, shapes };

/// An element, with the sheet that holds it.
struct Definition {
  const Sheet* sheet;
  pugi::xml_node node;
};

/// What the names at one place in a sheet mean. A scope must not outlive the one it was entered from.
class Scope {
 public:
  using Visit = std::function<void(pugi::xml_node, const Scope&)>;

  Scope(const Sheets& sheets, const Sheet& sheet) : sheets_(&sheets), place_{&sheet, {}} {}

  const Sheet& sheet() const { return *place_.sheet; }
  void set(const std::string& name, std::string value) { variables_[name] = std::move(value); }
  std::string value(pugi::xml_attribute attribute) const { return substitute(attribute.value(), variables_); }
  std::string value(pugi::xml_node node, const char* name) const { return value(node.attribute(name)); }

  /// Visits the children that draw, obeying `let`, `each` and `if`. A std::invalid_argument from a visit
  /// becomes an Error at that child.
  void forEachChild(pugi::xml_node parent, Counting counting, const Visit& visit) const;
  /// The same for one element.
  void repeat(pugi::xml_node node, Counting counting, const Visit& visit) const;
  /// The scope inside a definition that is used from here.
  Scope enter(const Definition& definition) const;

  /// Looks in this sheet, then in those it was used from, then in the library.
  std::optional<Definition> find(const std::string& key) const;
  /// By "#id" or "sheet.svg#id". Throws if there is none.
  Definition element(const std::string& reference) const;
  /// By name, or around a hex value.
  std::optional<Colour> colour(const std::string& name) const;

 private:
  void at(pugi::xml_node node, const std::function<void()>& work) const;
  void let(pugi::xml_node node);

  const Sheets* sheets_;
  Definition place_;
  const Scope* user_ = nullptr;
  int depth_ = 0;
  Variables variables_;
};

}  // namespace bake
