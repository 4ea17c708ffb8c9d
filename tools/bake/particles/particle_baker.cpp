/*
 * Reads particle sources line by line into named descriptions and plans one .plist job for each.
 * An unindented line opens a system, and the words left on it, like those on the indented lines
 * after it, are settings of the system opened last. Keyword tables tie a setting's word to a
 * member of the description, and the member's type picks the overload that reads the value.
 * Colours are looked up in the palette sheet. Descriptions are checked for faults once the whole
 * source is read, so they may be incomplete until then.
 */
#include "bake/particles/particle_baker.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "bake/lines.h"
#include "bake/sheet/scope.h"
#include "engine/particles/particle_description.h"

namespace bake {

namespace {

using Description = engine::ParticleDescription;
using engine::Positioning;

// One table holds members of one type, since the member pointer's type is what selects the read
// overload.
template <class T>
using Keywords = std::initializer_list<std::pair<std::string_view, T Description::*>>;

const Keywords<double> kNumbers{{"burst", &Description::burst},
                                {"rate", &Description::rate},
                                {"for", &Description::duration},
                                {"drag", &Description::drag},
                                {"sway", &Description::sway}};
const Keywords<Description::Range> kRanges{
    {"life", &Description::life},   {"radius", &Description::radius}, {"angle", &Description::angle},
    {"speed", &Description::speed}, {"size", &Description::size},     {"rotation", &Description::rotation},
    {"spin", &Description::spin}};
const Keywords<engine::Vec2> kVectors{{"area", &Description::area}, {"gravity", &Description::gravity}};
const Keywords<Description::Curve> kCurves{{"scale", &Description::scale},
                                           {"opacity", &Description::opacity}};
const Keywords<bool> kFlags{{"aligned", &Description::aligned},
                            {"flutter", &Description::flutter},
                            {"additive", &Description::additive}};

// The place is that of the heading, so a fault found after reading still points into the source.
struct System {
  Where where;
  std::string name;
  Description description;
};

void read(Line& line, double& value) { value = line.number(); }
// The word alone turns a flag on, so nothing is taken from the line.
void read(Line&, bool& value) { value = true; }
void read(Line& line, engine::Vec2& value) { value = {line.number("x"), line.number("y")}; }

// The first number is required, so a curve that was read has at least one value. It replaces a
// curve copied from another system.
void read(Line& line, Description::Curve& curve) {
  curve = {line.number()};
  while (line.nextIsNumber()) curve.push_back(line.number());
}

void read(Line& line, Description::Range& range) {
  const std::string word = line.word("a number or a range");
  const std::size_t dots = word.find("..");
  // Without dots the whole word is the low end and serves as the high end too: "5" gives 5 to 5,
  // and "10..20" gives 10 to 20.
  const auto low = parseNumber(word.substr(0, dots));
  const auto high = dots == word.npos ? low : parseNumber(word.substr(dots + 2));
  if (!low || !high) line.fail("expected a number or a range such as 10..20, not \"" + word + "\"");
  range = {*low, *high};
}

template <class T>
bool readOneOf(const Keywords<T>& keywords, Line& line, Description& description) {
  // Accepting a keyword also moves the line past it, so the search must stop at the first match,
  // with the value next in line.
  const auto found = std::ranges::find_if(keywords, [&](const auto& row) { return line.accept(row.first); });
  if (found != keywords.end()) read(line, description.*found->second);
  return found != keywords.end();
}

// "red.dark" asks for the tone "dark" of "red", and plain "red" for its tone "base". A missing
// palette, colour or tone ends in the same error.
engine::Color readColour(Line& line, const Sheets& sheets) {
  const std::string word = line.word("a colour");
  const std::size_t dot = word.find('.');
  const Sheet* palette = sheets.find("library/palette.svg");
  const auto colour = palette ? Scope(sheets, *palette).colour(word.substr(0, dot)) : std::nullopt;
  const auto rgb = colour ? colour->tone(dot == word.npos ? "base" : word.substr(dot + 1)) : std::nullopt;
  if (!rgb) line.fail("there is no colour \"" + word + "\"");
  // Channels run from 0 to 1 and are rounded, so 0.5 becomes 128.
  const auto byte = [&](int i) { return static_cast<std::uint8_t>(std::lround((*rgb)[i] * 255)); };
  return {byte(0), byte(1), byte(2)};
}

void readSetting(Line& line, Description& d, const Sheets& sheets) {
  // The first table that knows the word reads its value, and the others are then not tried.
  if (readOneOf(kNumbers, line, d) || readOneOf(kRanges, line, d) || readOneOf(kVectors, line, d) ||
      readOneOf(kCurves, line, d) || readOneOf(kFlags, line, d)) {
    return;
  }
  if (line.accept("picture")) {
    d.pictures = line.restWords();
    // A bare name means a shared picture: "spark" becomes "particle/shared/spark.png". A name with
    // its ending is kept as a path.
    for (std::string& name : d.pictures) {
      if (!name.ends_with(".png")) name = fmt::format("particle/shared/{}.png", name);
    }
  } else if (line.accept("colour")) {
    // The new list replaces colours copied from another system and takes the rest of the line, so
    // no setting can follow it there.
    d.colours.clear();
    while (!line.atEnd()) d.colours.push_back(readColour(line, sheets));
  } else if (line.accept("free")) {
    d.positioning = Positioning::free;
  } else if (line.accept("relative")) {
    d.positioning = Positioning::relative;
  } else if (line.accept("attached")) {
    d.positioning = Positioning::attached;
  } else {
    line.fail("there is no setting \"" + line.word() + "\"");
  }
}

System readHeading(Line& line, const std::vector<System>& earlier) {
  System system{.where = line.where(), .name = line.word()};
  if (line.accept("like")) {
    const std::string name = line.word("an earlier system");
    const auto model = std::ranges::find(earlier, name, &System::name);
    if (model == earlier.end()) line.fail("there is no \"" + name + "\" above");
    // This is a copy, so settings read later for the new system leave its model as it was.
    system.description = model->description;
  }
  return system;
}

std::vector<Job> planParticles(const Source& source, const Sheets& sheets) {
  std::vector<System> systems;
  for (Line& line : readLines(source)) {
    // An indented line with no system before it is read as a heading as well. The heading is
    // complete before the list grows, so the list can be searched meanwhile.
    if (line.indent() == 0 || systems.empty()) systems.push_back(readHeading(line, systems));
    while (!line.atEnd()) readSetting(line, systems.back().description, sheets);
  }
  std::vector<Job> jobs;
  for (const auto& [where, name, description] : systems) {
    if (const std::string fault = description.fault(); !fault.empty())
      throw Error(where, fmt::format("{}: {}", name, fault));
    jobs.push_back({.where = where,
                    .output = source.image("particle/" + name + ".plist"),
                    .recipe = description.toPlist()});
  }
  return jobs;
}

}  // namespace

Baker particleBaker(const Assets& assets) {
  // The sheets are held by shared pointer, so copies of the plan function use the same ones.
  return {.ending = ".particles", .plan = [sheets = std::make_shared<Sheets>(assets)](const Source& source) {
            return planParticles(source, *sheets);
          }};
}

}  // namespace bake
