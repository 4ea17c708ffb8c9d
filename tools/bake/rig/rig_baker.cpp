/*
 * Plans the baking of each rig script into two outputs, a JSON armature with its moves and a PNG
 * atlas of its drawings, and writes C++ constants for the names in all rigs. Both paths begin by
 * reading the script into a figure and a repertoire. Planning wraps these in jobs that do the
 * sampling and drawing later, while the constants need only the names and never sample a move.
 */
#include "bake/rig/rig_baker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <regex>
#include <set>
#include <utility>
#include <vector>

#include "bake/names.h"
#include "bake/rig/moves.h"

namespace bake {
namespace {

struct Rig {
  // Refers to the assets and sheets it was made with, which must outlive it.
  rig::Figure figure;
  rig::Repertoire repertoire;
};

// Spells out everything the atlas is drawn from, down to the SVG text, so a change within a
// drawing shows even if its path and scale stay the same.
std::string recipeOf(const rig::Figure& figure) {
  std::string recipe = fmt::format("{}\n", figure.density());
  for (const rig::Drawing& drawing : figure.drawings()) {
    recipe += fmt::format("{} {} {}\n", drawing.picture.path, drawing.scale,
                          drawing.picture.svg(drawing.picture.box));
  }
  return recipe;
}

struct ReadRig {
  std::shared_ptr<Rig> rig;
  std::string script;  ///< Its statements, includes filled in.
  Where where;         ///< Of its armature line.
};

ReadRig readRig(const Assets& assets, const Sheets& sheets, const Source& source) {
  ReadRig read{std::make_shared<Rig>(Rig{{assets, sheets}, {}}), {}, source.at()};
  for (const rig::Statement& statement : rig::readScript(assets, source)) {
    if (statement.words.front() == "armature") read.where = statement.where;
    // The figure is asked first; what it declines goes to the repertoire, which fails on
    // statements that it does not know either.
    if (!read.rig->figure.accept(statement)) read.rig->repertoire.accept(statement);
    // Written from the parsed statements, so an edit in an included file changes the text as well.
    read.script += fmt::format("{} {}\n", statement.words, statement.options);
  }
  if (read.rig->figure.armature().name.empty()) throw Error(source.at(), "no \"armature\" line");
  return read;
}

std::vector<Job> planRig(const Assets& assets, const Sheets& sheets, const Source& source) {
  const auto [rig, script, where] = readRig(assets, sheets, source);

  // Each job holds a share of the rig, which therefore lives until the last of them is gone. The
  // armature is copied, since the moves are added to it and the rig belongs to both jobs.
  const auto makeArmature = [rig = rig](const Workbench& bench) {
    engine::Armature armature = rig->figure.armature();
    rig->repertoire.perform(rig->figure, armature);
    // Both jobs build their own atlas. The positions described here fit the PNG only as long as
    // the same drawings and density give the same layout.
    rig::Atlas(rig->figure.drawings(), rig->figure.density()).describe(armature);
    writeFile(bench.output, armature.toJson());
  };
  const auto makeAtlas = [rig = rig](const Workbench& bench) {
    rig::Atlas(rig->figure.drawings(), rig->figure.density()).save(bench.output);
  };
  const std::string path = source.image("bone/" + source.owner() + "/" + source.stem());
  // The PNG's recipe leaves out the script: changing a move alters the JSON's recipe alone.
  const std::string art = recipeOf(rig->figure);
  return {{.where = where, .output = path + ".json", .recipe = script + art, .make = makeArmature, .cost = 1},
          {.where = where, .output = path + ".png", .recipe = art, .make = makeAtlas, .cost = 1}};
}

struct Names {
  std::set<std::string> moves, bones, skins, events;
};

// Sets drop repetitions, so an event marked in several moves gets one constant.
Names namesIn(const Rig& rig) {
  Names names;
  for (const auto& [move, marked] : rig.repertoire.moveEvents()) {
    names.moves.insert(move);
    names.events.insert(marked.begin(), marked.end());
  }
  for (const auto& [name, _] : rig.figure.armature().names) names.bones.insert(name);
  for (const auto& skin : rig.figure.armature().skins) names.skins.insert(skin.name);
  return names;
}

// Doubled braces come out of the formatter as single ones.
std::string namesOf(const Source& source, const Names& names) {
  return fmt::format(
      "namespace nibbleton::{}::rig::{} {{\ninline constexpr engine::RigName "
      "file{{\"bone/{}/{}\"}};\n{}{}{}{}}}\n",
      source.owner(), source.stem(), source.owner(), source.stem(),
      constants("moves", "MoveName", names.moves), constants("bones", "BoneName", names.bones),
      constants("skins", "SkinName", names.skins), constants("events", "EventName", names.events));
}

// What follows "bg2_" in bg2_qt1 and "bg4_" in bg4_qt1: "qt1".
std::set<std::string> endings(const std::set<std::string>& names, const std::string& letters) {
  // Must match the whole name, so a name without the numbered prefix adds nothing. The letters
  // need no escaping, as rigNames() takes them from a pattern of a to z.
  const std::regex numbered(letters + "[0-9]+_(.+)");
  std::set<std::string> found;
  std::smatch parts;
  for (const std::string& name : names) {
    if (std::regex_match(name, parts, numbered)) found.insert(parts[1]);
  }
  return found;
}

}  // namespace

std::map<std::string, std::string> rigNames(const Assets& assets, const Sheets& sheets) {
  struct Family {
    std::string letters;  ///< Before the number: "bg" of bg1_guge.
    std::vector<Names> members;
  };
  std::map<std::string, std::string> code;
  std::map<std::pair<std::string, std::string>, Family> families;  // By owner and name, "bgn_guge".
  static const std::regex numberedStem("([a-z]+)[0-9]+(_.*)");
  for (const Source* source : assets.endingIn(".rig")) {
    // The rig is gone after this line; the names are copies and remain.
    const Names names = namesIn(*readRig(assets, sheets, *source).rig);
    code[source->owner()] += "\n" + namesOf(*source, names);
    const std::string stem = source->stem();
    std::smatch parts;
    if (!std::regex_match(stem, parts, numberedStem)) continue;
    // Both bg1_guge and bg2_guge land under "bgn_guge", but only with the same owner.
    Family& family = families[{source->owner(), parts[1].str() + "n" + parts[2].str()}];
    family.letters = parts[1];
    family.members.push_back(names);
  }
  // Code that puts a character's number into its names spells the rest through these, so that a misspelt
  // rest does not compile either. Each is what one member or more has.
  for (const auto& [key, family] : families) {
    if (family.members.size() < 2) continue;
    Names all;
    for (const Names& names : family.members) {
      // Merging keeps one of each ending, however many members share it. Events have no endings.
      all.moves.merge(endings(names.moves, family.letters));
      all.bones.merge(endings(names.bones, family.letters));
      all.skins.merge(endings(names.skins, family.letters));
    }
    if (all.moves.empty() && all.bones.empty() && all.skins.empty()) continue;
    code[key.first] +=
        fmt::format("\nnamespace nibbleton::{}::rig::{} {{\n{}{}{}}}\n", key.first, key.second,
                    constants("moves", "MoveEnding", all.moves), constants("bones", "BoneEnding", all.bones),
                    constants("skins", "SkinEnding", all.skins));
  }
  return code;
}

Baker rigBaker(const Assets& assets) {
  // One set of sheets serves every rig this baker plans and lives as long as the plan does. The
  // assets are held by reference and must outlast it.
  const auto plan = [&assets, sheets = std::make_shared<Sheets>(assets)](const Source& source) {
    return planRig(assets, *sheets, source);
  };
  return {.ending = ".rig", .version = 4, .plan = plan};
}

}  // namespace bake
