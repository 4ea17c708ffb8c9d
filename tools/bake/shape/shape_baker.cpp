/*
 * Reads a .shapes file line by line and writes its physics bodies as a property list. ShapeReader
 * keeps the current settings and the array of the shape being read; a line either changes the
 * settings or adds fixtures made with them. Outlines and lines may be typed as numbers or taken
 * from a path in a sheet, which flattenPath() turns into points. Outlines then go through
 * convexPieces(), and lines through stretchBetween(). The finished text becomes the recipe of a
 * single job.
 */
#include "bake/shape/shape_baker.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "bake/lines.h"
#include "bake/shape/outline.h"
#include "bake/sheet/sheets.h"

namespace bake {
namespace {

using engine::Vec2;

constexpr double kEverywhere = 1e9;

/// What holds for the lines that follow: to the end of the shape, or of the file when set before the first.
struct Settings {
  // The keys serve twice: as the words that readSetting() accepts and as the names written into
  // each fixture.
  std::map<std::string, double> material{
      {"density", 0}, {"friction", 0.2}, {"restitution", 0}, {"groupIndex", 0}};
  std::optional<Vec2> origin;  ///< In the sheet's coordinates.
  double spacing = 16;
};

// Braces evaluate from left to right, so x is read before y. As arguments in round brackets the
// two could be read in either order.
Vec2 readPoint(Line& line) { return {line.number("an x"), line.number("a y")}; }

pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
  // A property list's dictionary is a flat row of keys, each followed by its value, so the two
  // must be appended together.
  dict.append_child("key").text() = key.c_str();
  return dict.append_child(type);
}

class ShapeReader {
 public:
  explicit ShapeReader(const Sheets& sheets) : sheets_(sheets) {
    pugi::xml_node plist = plist_.append_child("plist");
    plist.append_attribute("version") = "1.0";
    bodies_ = addEntry(plist.append_child("dict"), "bodies", "dict");
  }

  void read(Line& line) {
    const std::string word = line.word();
    if (word == "shape") {
      beginShape(line);
    } else if (!readSetting(word, line)) {
      if (!fixtures_) line.fail("expected a setting or \"shape\"");
      readFixture(word, line);
    }
    line.expectEnd();
  }

  std::string plist() const {
    std::ostringstream text;
    plist_.save(text, "  ");
    return text.str();
  }

 private:
  void beginShape(Line& line) {
    const std::string key = line.word("the shape's key");
    // The settings in force at the first shape are those of the file. Each shape starts from that
    // copy, so what one shape changes does not reach the next. This must come before the key is
    // inserted, or the set would no longer be empty.
    if (keys_.empty()) fileSettings_ = settings_;
    if (!keys_.insert(key).second) line.fail("there is already a shape " + key);
    settings_ = fileSettings_;
    fixtures_ = addEntry(bodies_, key, "array");
  }

  bool readSetting(const std::string& word, Line& line) {
    if (settings_.material.contains(word)) {
      // The check comes first because operator[] would add an unknown word to the material. More
      // of these may follow on the same line, as in "density 1 friction 0.5".
      settings_.material[word] = line.number();
      while (settings_.material.contains(std::string(line.peek()))) readSetting(line.word(), line);
    } else if (word == "sheet") {
      openSheet(line);
    } else if (word == "picture") {
      settings_.origin = pictureOrigin(line);
    } else if (word == "origin") {
      settings_.origin = readPoint(line);
    } else if (word == "spacing") {
      settings_.spacing = line.number();
      // flattenPath() divides by the spacing, so 0 must not get through, and tiny values would
      // break curves into a flood of points.
      if (settings_.spacing < 1) line.fail("the spacing must be 1 or more");
    } else {
      return false;
    }
    return true;
  }

  void readFixture(const std::string& word, Line& line) {
    if (word == "circle") {
      const double radius = line.number("a radius");
      if (radius <= 0) line.fail("the radius must be above 0");
      addEntry(addFixture("circle", {line.accept("at") ? readPoint(line) : Vec2{}}), "radius", "real")
          .text() = radius;
    } else if (word == "box") {
      const Vec2 corner = readPoint(line), size = readPoint(line);
      // A "box -10 0 20 5" has the corners (-10,0), (10,0), (10,5) and (-10,5). A negative width
      // may make them run clockwise, which convexPieces() turns round.
      addOutline({corner, corner + Vec2{size.x, 0}, corner + size, corner + Vec2{0, size.y}});
    } else if (word == "polygon") {
      addOutline(readPoints(line));
    } else if (word == "line") {
      const Polyline points = readStretch(line);
      // The first and last points only show how the line goes on, so no edge reaches them: four
      // points give one edge, from the second to the third. A chain below keeps them.
      for (size_t i = 2; i + 1 < points.size(); ++i) addFixture("edge", {points[i - 1], points[i]});
    } else if (word == "chain") {
      Polyline points = readStretch(line);
      std::ranges::reverse(points);  // Ours carry on their left, Box2D's on their right.
      addFixture("chain", points);
    } else {
      line.fail("unknown word " + word);
    }
  }

  void openSheet(Line& line) {
    sheet_ = sheets_.find(line.word("a sheet's path"));
    if (!sheet_) line.fail("there is no such sheet");
    pictures_ = sheets_.pictures(sheet_->source());
  }

  Vec2 pictureOrigin(Line& line) const {
    // The slash in front makes whole path parts match: "frog" finds "pond/frog.png" but not
    // "pond/bullfrog.png".
    const std::string ending = "/" + line.word("a picture's path") + ".png";
    const auto matches = [&](const Picture& picture) { return ("/" + picture.path).ends_with(ending); };
    if (std::ranges::count_if(pictures_, matches) != 1)
      line.fail("the sheet must have just one such picture");
    const auto [x, y, width, height] = std::ranges::find_if(pictures_, matches)->box;
    // In a sheet y grows downward, so y + height is the bottom. A box at 100, 40 of size 60 by 20
    // gives (100,60), or (130,50) for "centre".
    return line.accept("centre") ? Vec2{x + width / 2, y + height / 2} : Vec2{x, y + height};
  }

  /// From the body's origin, y upward.
  Polyline readPoints(Line& line) const {
    if (line.peek().starts_with('#')) return readSheetPath(line);
    Polyline points;
    while (line.nextIsNumber()) points.push_back(readPoint(line));
    return points;
  }

  Polyline readSheetPath(Line& line) const {
    const auto named = sheet_ ? sheet_->named(line.word()) : std::vector<pugi::xml_node>{};
    if (named.size() != 1 || !named[0].attribute("d")) line.fail("the sheet must have just one such path");
    const pugi::xml_node path = named[0];
    if (!settings_.origin) line.fail("a path needs a \"picture\" or an \"origin\" before it");
    // The points come from the raw "d", so a transform on the path or on anything around it would
    // leave the shape out of step with the drawing. The shorthands of drawing.cpp count as
    // transforms too.
    for (pugi::xml_node node = path; node; node = node.parent()) {
      for (const char* move : {"transform", "at", "turn", "scale"}) {
        if (node.attribute(move)) line.fail("the path must not be transformed");
      }
    }
    Polyline points = flattenPath(path.attribute("d").value(), settings_.spacing);
    // With the origin at (130,50), the sheet's (140,45) becomes (10,5).
    for (Vec2& point : points) point = {point.x - settings_.origin->x, settings_.origin->y - point.y};
    return points;
  }

  Polyline readStretch(Line& line) const {
    const bool fromSheet = line.peek().starts_with('#');
    const Polyline points = readPoints(line);
    // After typed points "between" is left unread, for expectEnd() to deal with.
    if (!fromSheet || !line.accept("between")) return stretchBetween(points, -kEverywhere, kEverywhere);
    const double from = line.number(), to = line.number();
    // The limits are given in the sheet's coordinates, while the points are already relative to
    // the origin. The origin is set by now, as readSheetPath() fails without one.
    return stretchBetween(points, from - settings_.origin->x, to - settings_.origin->x);
  }

  void addOutline(const Polyline& outline) {
    for (const Polyline& piece : convexPieces(outline)) addFixture("polygon", piece);
  }

  pugi::xml_node addFixture(const char* type, const Polyline& points) {
    std::string numbers;
    for (const Vec2 point : points) {
      numbers += fmt::format("{}{:.3f} {:.3f}", numbers.empty() ? "" : " ", point.x, point.y);
    }
    pugi::xml_node dict = fixtures_.append_child("dict");
    addEntry(dict, "type", "string").text() = type;
    addEntry(dict, "points", "string").text() = numbers.c_str();
    // The values are written out now, so a later setting affects just the fixtures after it.
    for (const auto& [name, value] : settings_.material) {
      addEntry(dict, name, "real").text() = fmt::format("{}", value).c_str();
    }
    return dict;
  }

  const Sheets& sheets_;
  // Not one of the settings, so a sheet opened within a shape stays open for the shapes that
  // follow.
  const Sheet* sheet_ = nullptr;
  std::vector<Picture> pictures_;  // Of that sheet.
  pugi::xml_document plist_;
  pugi::xml_node bodies_;
  pugi::xml_node fixtures_;  // Of the shape being read.
  std::set<std::string> keys_;
  Settings settings_;
  Settings fileSettings_;
};

std::vector<Job> planShapes(const Sheets& sheets, const Source& source) {
  ShapeReader reader(sheets);
  for (Line& line : readLines(source)) {
    try {
      reader.read(line);
    } catch (const Error&) {
      // An Error already names its place and passes unchanged. The plain runtime_errors of the
      // outline and path code know of no line, so they are given this one.
      throw;
    } catch (const std::runtime_error& fault) {
      line.fail(fault.what());
    }
  }
  return {{.where = source.at(),
           .output = source.image("physical/" + source.stem() + ".plist"),
           .recipe = reader.plist()}};
}

}  // namespace

Baker shapeBaker(const Assets& assets) {
  // The plan shares ownership of the sheets, so they live as long as the baker does and serve its
  // sources in turn.
  return {.ending = ".shapes", .plan = [sheets = std::make_shared<Sheets>(assets)](const Source& source) {
            return planShapes(*sheets, source);
          }};
}

}  // namespace bake
