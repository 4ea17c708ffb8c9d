/*
 * Reads fixtures from an XML property list, whose dictionaries are flat runs of a key followed by
 * its value. The entries under "bodies" become the keys of the result, each with its list of
 * fixtures. A single fixture of unknown type makes the whole file count as none.
 */
#include "nibbleton/physics/shape_file.h"

#include <pugixml.hpp>
#include <sstream>

namespace nibbleton {
namespace {

using Kind = FixtureInfo::Kind;

// A missing name gives a null node, which pugixml reads as empty text, so callers can chain on
// without a test.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view name) {
  for (const pugi::xml_node key : dict.children("key")) {
    if (key.child_value() == name) return key.next_sibling();
  }
  return {};
}

std::optional<Kind> kindOf(std::string_view type) {
  if (type == "circle") return Kind::circle;
  if (type == "polygon") return Kind::polygon;
  if (type == "edge") return Kind::edge;
  if (type == "chain") return Kind::chain;
  return std::nullopt;
}

std::optional<FixtureInfo> parseFixture(pugi::xml_node dict) {
  const auto kind = kindOf(valueOf(dict, "type").child_value());
  if (!kind) return std::nullopt;
  FixtureInfo fixture{.kind = *kind};
  const auto read = [&](std::string_view name, auto& field) {
    // The field's present value is the fallback: without a "friction" entry it stays 0.2.
    field = valueOf(dict, name).text().as_double(field);
  };
  read("radius", fixture.radius);
  read("density", fixture.density);
  read("friction", fixture.friction);
  read("restitution", fixture.restitution);
  read("groupIndex", fixture.groupIndex);
  std::istringstream numbers(valueOf(dict, "points").child_value());
  // Stops at the first incomplete pair: "0 0 10 0 5" gives two points.
  for (engine::Vec2 point; numbers >> point.x >> point.y;) fixture.points.push_back(point);
  return fixture;
}

}  // namespace

std::optional<ShapeFile> parseShapeFile(std::string_view plist) {
  pugi::xml_document document;
  if (!document.load_buffer(plist.data(), plist.size())) return std::nullopt;
  const pugi::xml_node bodies = valueOf(document.child("plist").child("dict"), "bodies");
  if (!bodies) return std::nullopt;

  ShapeFile file;
  for (const pugi::xml_node key : bodies.children("key")) {
    // Makes the entry at once, so a body without fixtures still appears, with an empty list.
    auto& fixtures = file[key.child_value()];
    for (const pugi::xml_node dict : key.next_sibling().children("dict")) {
      auto fixture = parseFixture(dict);
      if (!fixture) return std::nullopt;
      fixtures.push_back(std::move(*fixture));
    }
  }
  return file;
}

}  // namespace nibbleton
