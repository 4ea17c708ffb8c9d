#pragma once

#include <string>
#include <variant>
#include <vector>

#include "nibbleton/services/chain.h"
#include "nibbleton/services/records/finale.h"

namespace nibbleton::quick {

/// What a label may enter its scene with.
using MenuRecord = std::variant<NoRecord, PizzaCollectParams, FinaleRecord>;

struct MenuRow {
  std::string scene;
  std::string label;
  MenuRecord params;
};

/// One chain: its steps, and its finale last.
using MenuColumn = std::vector<MenuRow>;

struct MenuStage {
  std::string word;
  std::vector<MenuColumn> columns;
};

std::vector<MenuStage> menuStages();

}  // namespace nibbleton::quick
