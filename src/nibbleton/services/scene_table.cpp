/*
 * Keeps the rows that scene names lead to and fills in what a chain's steps share. Tags are
 * compared in lower case, so two that differ only in case clash.
 */
#include "nibbleton/services/scene_table.h"

#include <algorithm>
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
  if (find(engine::toLower(row.tag))) {
    throw std::logic_error("two scenes are named \"" + std::string(row.tag) + "\"");
  }
  rows_.push_back(row);
}

void SceneTable::addChain(const Chain& chain, std::initializer_list<SceneRow> steps) {
  for (const SceneRow& step : steps) {
    // The list's elements are constant, hence the copy; the chain's food and music replace the
    // row's own.
    SceneRow row = step;
    row.food = chain.food;
    row.music = chain.music;
    if (&step == steps.begin()) {
      row.event = nth(Event::chainEntered, chain.food);
      row.beginsPage = chain.page;
    }
    // Not an `else`: a chain of one step both begins and ends the page.
    if (&step == steps.end() - 1) row.endsPage = chain.page;
    add(row);
  }
}

const SceneRow* SceneTable::find(std::string_view name) const {
  const auto found =
      std::ranges::find(rows_, name, [](const SceneRow& row) { return engine::toLower(row.tag); });
  // Points into `rows_`, so a later `add` may leave it dangling.
  return found == rows_.end() ? nullptr : &*found;
}

}  // namespace nibbleton
