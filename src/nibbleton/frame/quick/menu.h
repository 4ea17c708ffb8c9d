#pragma once

#include <any>
#include <string>
#include <vector>

namespace nibbleton::quick {

struct MenuRow {
  std::string scene;
  std::string label;
  std::any params;
};

/// One chain: its steps, and its finale last.
using MenuColumn = std::vector<MenuRow>;

struct MenuStage {
  std::string word;
  std::vector<MenuColumn> columns;
};

std::vector<MenuStage> menuStages();

}  // namespace nibbleton::quick
