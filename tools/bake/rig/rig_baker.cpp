#include "bake/rig/rig_baker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <set>

#include "bake/names.h"
#include "bake/rig/moves.h"

namespace bake {
namespace {

struct Rig {
  rig::Figure figure;
  rig::Repertoire repertoire;
};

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
    if (!read.rig->figure.accept(statement)) read.rig->repertoire.accept(statement);
    read.script += fmt::format("{} {}\n", statement.words, statement.options);
  }
  if (read.rig->figure.armature().name.empty()) throw Error(source.at(), "no \"armature\" line");
  return read;
}

std::vector<Job> planRig(const Assets& assets, const Sheets& sheets, const Source& source) {
  const auto [rig, script, where] = readRig(assets, sheets, source);

  const auto makeArmature = [rig](const Workbench& bench) {
    engine::Armature armature = rig->figure.armature();
    rig->repertoire.perform(rig->figure, armature);
    rig::Atlas(rig->figure.drawings(), rig->figure.density()).describe(armature);
    writeFile(bench.output, armature.toJson());
  };
  const auto makeAtlas = [rig](const Workbench& bench) {
    rig::Atlas(rig->figure.drawings(), rig->figure.density()).save(bench.output);
  };
  const std::string path = source.image("bone/" + source.owner() + "/" + source.stem());
  const std::string art = recipeOf(rig->figure);
  return {{.where = where, .output = path + ".json", .recipe = script + art, .make = makeArmature, .cost = 1},
          {.where = where, .output = path + ".png", .recipe = art, .make = makeAtlas, .cost = 1}};
}

std::string namesOf(const Source& source, const Rig& rig) {
  const engine::Armature& armature = rig.figure.armature();
  std::set<std::string> moves, bones, skins, events;
  for (const auto& [move, marked] : rig.repertoire.moveEvents()) {
    moves.insert(move);
    events.insert(marked.begin(), marked.end());
  }
  for (const auto& [name, _] : armature.names) bones.insert(name);
  for (const auto& skin : armature.skins) skins.insert(skin.name);
  return fmt::format(
      "namespace nibbleton::{}::rig::{} {{\ninline constexpr engine::RigName "
      "file{{\"bone/{}/{}\"}};\n{}{}{}{}}}\n",
      source.owner(), source.stem(), source.owner(), source.stem(), constants("moves", "MoveName", moves),
      constants("bones", "BoneName", bones), constants("skins", "SkinName", skins),
      constants("events", "EventName", events));
}

}  // namespace

std::map<std::string, std::string> rigNames(const Assets& assets, const Sheets& sheets) {
  std::map<std::string, std::string> code;
  for (const Source* source : assets.endingIn(".rig"))
    code[source->owner()] += "\n" + namesOf(*source, *readRig(assets, sheets, *source).rig);
  return code;
}

Baker rigBaker(const Assets& assets) {
  const auto plan = [&assets, sheets = std::make_shared<Sheets>(assets)](const Source& source) {
    return planRig(assets, *sheets, source);
  };
  return {.ending = ".rig", .version = 4, .plan = plan};
}

}  // namespace bake
