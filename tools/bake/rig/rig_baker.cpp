#include "bake/rig/rig_baker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>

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

std::vector<Job> planRig(const Assets& assets, const Sheets& sheets, const Source& source) {
  const auto rig = std::make_shared<Rig>(Rig{{assets, sheets}, {}});
  std::string script;
  Where where = source.at();
  for (const rig::Statement& statement : rig::readScript(assets, source)) {
    if (statement.words.front() == "armature") where = statement.where;
    if (!rig->figure.accept(statement)) rig->repertoire.accept(statement);
    script += fmt::format("{} {}\n", statement.words, statement.options);
  }
  if (rig->figure.armature().name.empty()) throw Error(source.at(), "no \"armature\" line");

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

}  // namespace

Baker rigBaker(const Assets& assets) {
  const auto plan = [&assets, sheets = std::make_shared<Sheets>(assets)](const Source& source) {
    return planRig(assets, *sheets, source);
  };
  return {.ending = ".rig", .version = 4, .plan = plan};
}

}  // namespace bake
