#include "nibbleton/services/scene_table.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/text.h"

namespace nibbleton {

const nlohmann::json& outsideParams(const std::any& params) {
  static const nlohmann::json kAbsent;
  if (!params.has_value()) return kAbsent;
  if (const auto* json = std::any_cast<nlohmann::json>(&params)) return *json;
  throw std::logic_error("a scene was entered with another record than its row names");
}

void SceneTable::add(const SceneRow& row) {
  if (!rows_.emplace(engine::toLower(row.tag), row).second) {
    throw std::logic_error("two scenes are named \"" + std::string(row.tag) + "\"");
  }
}

void SceneTable::addChain(const Chain& chain, std::initializer_list<SceneRow> steps) {
  for (const SceneRow& step : steps) {
    SceneRow row = step;
    row.food = chain.food;
    row.music = chain.music;
    if (&step == steps.begin()) {
      row.event = nth(Event::chainEntered, chain.food);
      row.beginsPage = chain.page;
    }
    if (&step == steps.end() - 1) row.endsPage = chain.page;
    add(row);
  }
}

const SceneRow* SceneTable::find(std::string_view name) const {
  const auto found = rows_.find(name);
  return found == rows_.end() ? nullptr : &found->second;
}

}  // namespace nibbleton
