/*
 * Merges each text table with the tables it includes and plans one flat JSON file from it. The
 * merging happens while planning, because the merged text is itself the recipe: an edit to an
 * included table thus reaches the tables that use it.
 */
#include "bake/lang/lang_baker.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

const std::string kFolder = "shell/lang/";
const std::string kEnding = ".lang.json";
constexpr int kDeepestInclude = 8;

using Table = std::map<std::string, std::string>;

void addTexts(Table& table, const Assets& assets, const Source& source, int depth) {
  // The depth takes the place of a search for cycles: the planned table is 0, so a chain of 8
  // includes passes and a ninth throws.
  if (depth > kDeepestInclude) throw Error(source.at(), "the table includes itself");
  try {
    const auto json = nlohmann::json::parse(source.text);
    for (const auto& name : json.value("include", std::vector<std::string>{})) {
      const Source* included = assets.find(fmt::format("{}{}{}", kFolder, name, kEnding));
      if (!included) throw Error(source.at(), "there is no table " + name);
      addTexts(table, assets, *included, depth + 1);
    }
    // Own texts come after the includes, so that they win over included ones with the same key.
    for (const auto& [key, text] : json.at("texts").get<Table>()) table[key] = text;
  } catch (const nlohmann::json::exception& error) {
    throw Error(source.at(), error.what());
  }
}

std::vector<Job> planTable(const Assets& assets, const Source& source) {
  if (source.path.starts_with(kFolder + "parts/")) return {};
  Table table;
  addTexts(table, assets, source, 0);
  const std::string code = std::filesystem::path(source.stem()).stem();
  return {{.where = source.at(),
           .output = source.resource("lang/lang_game_" + code + ".json"),
           .recipe = nlohmann::json(table).dump(2)}};
}

}  // namespace

Baker langBaker(const Assets& assets) {
  return {.ending = kEnding, .plan = [&assets](const Source& source) { return planTable(assets, source); }};
}

}  // namespace bake
