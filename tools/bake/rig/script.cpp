/*
 * Turns a rig's text into a flat list of statements. read() splits a source at semicolons, fills
 * in parameters, parses the pieces and acts on `set` and `include` itself, so readScript() hands
 * on just the other statements, in the order met. The accessors of Statement check words and
 * options when they are asked for, and report faults at the statement's own place.
 */
#include "bake/rig/script.h"

#include <algorithm>

#include "bake/lines.h"

namespace bake::rig {
namespace {

constexpr std::string_view kSharedFolder = "common/rig/";
// The first file is at depth 0, so includes may nest eight deep and a ninth level fails.
constexpr int kDeepestInclude = 8;

using Parameters = std::map<std::string, std::string>;

std::string fillIn(std::string text, const Parameters& parameters, const Where& where) {
  // The search goes on from the start of the inserted value, so a value may itself hold
  // parameters: with a=<b> and b=3, "x=<a>" becomes "x=<b>" and then "x=3".
  for (auto open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
    const std::string name = text.substr(open + 1, text.find('>', open) - open - 1);
    if (!parameters.contains(name)) throw Error(where, "no parameter <" + name + ">");
    text.replace(open, name.size() + 2, parameters.at(name));
  }
  return text;
}

Statement parseStatement(const bake::Statement& piece) {
  Statement statement{piece.where(), {}, {}};
  for (Line line(piece); !line.atEnd();) {
    if (line.nextIsSetting()) {
      auto [key, value] = line.setting();
      // Of an option given twice, the last value stays.
      statement.options[key] = std::move(value);
    } else {
      statement.words.push_back(line.word());
    }
  }
  return statement;
}

void read(const Assets& assets, const Source& source, Parameters parameters, int depth,
          std::vector<Statement>& script) {
  for (const bake::Statement& piece : statementsOf(source, {.separator = ';'})) {
    // Filling in comes before parsing, so one parameter can bring several words or whole options.
    Statement statement = parseStatement(piece.withText(fillIn(piece.text(), parameters, piece.where())));
    const std::string keyword = statement.word(0, "a statement");
    if (keyword == "set") {
      for (const auto& [name, value] : statement.options) parameters[name] = value;
    } else if (keyword == "include") {
      if (depth == kDeepestInclude) statement.fail("includes go round in a circle");
      // insert() leaves existing keys alone, so what the include statement gives wins over a
      // parameter of the same name. The included file works on a copy, so its own `set` does not
      // reach back here.
      statement.options.insert(parameters.begin(), parameters.end());
      read(assets, findSource(assets, piece.where(), statement.word(1, "a file")), statement.options,
           depth + 1, script);
    } else {
      script.push_back(std::move(statement));
    }
  }
}

}  // namespace

const std::string& Statement::word(std::size_t index, std::string_view what) const {
  if (index >= words.size()) fail("expected " + std::string(what));
  return words[index];
}

double Statement::toNumber(std::string_view text) const {
  const auto value = parseNumber(text);
  if (!value) fail("expected a number, not \"" + std::string(text) + "\"");
  return *value;
}

double Statement::number(const std::string& key, std::optional<double> fallback) const {
  if (options.contains(key)) return toNumber(options.at(key));
  if (!fallback) fail("expected " + key + "=");
  return *fallback;
}

engine::Vec2 Statement::point(const std::string& key, std::optional<engine::Vec2> fallback) const {
  const auto parts = list(key);
  // An option with an empty value counts as absent, since text() gives an empty string for both.
  if (parts.empty() && fallback) return *fallback;
  if (parts.size() != 2) fail("expected " + key + "=X,Y");
  return {toNumber(parts[0]), toNumber(parts[1])};
}

std::string Statement::text(const std::string& key, std::string_view fallback) const {
  return options.contains(key) ? options.at(key) : std::string(fallback);
}

std::vector<std::string> Statement::list(const std::string& key) const { return split(text(key), ","); }

bool Statement::has(std::string_view flag) const { return std::ranges::count(words, flag) > 0; }

void Statement::allow(std::size_t fixedWords, std::string_view allowed) const {
  const auto known = split(allowed);
  const auto check = [&](const std::string& given) {
    if (std::ranges::count(known, given) == 0) {
      fail("\"" + words[0] + "\" takes no \"" + given + "\", only: " + std::string(allowed));
    }
  };
  for (std::size_t i = fixedWords; i < words.size(); ++i) check(words[i]);
  // Options are looked up with their equals sign: allow(1, "flip at=") takes the word flip and the
  // option at=3,4, but not a bare "at".
  for (const auto& [key, value] : options) check(key + "=");
}

std::vector<Statement> readScript(const Assets& assets, const Source& source) {
  std::vector<Statement> script;
  // Looked up from the source's own folder first, so a gestures.rigpart there takes the place of
  // the shared one. Both reads start without parameters, so a `set` in the gestures does not carry
  // over to the rig.
  read(assets, findSource(assets, source.at(), "gestures.rigpart"), {}, 0, script);
  read(assets, source, {}, 0, script);
  return script;
}

const Source& findSource(const Assets& assets, const Where& from, const std::string& name) {
  // The name "leg" in assets/frog/a.rig is tried as frog/leg and then as common/rig/leg.
  const auto folder = std::filesystem::path(from.file).lexically_relative("assets").parent_path();
  for (const std::string& path :
       {(folder / name).lexically_normal().string(), std::string(kSharedFolder) + name}) {
    if (const Source* found = assets.find(path)) return *found;
  }
  throw Error(from, "no file \"" + name + "\"");
}

}  // namespace bake::rig
