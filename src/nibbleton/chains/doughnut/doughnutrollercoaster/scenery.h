#pragma once

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton::doughnut {

/// Furnishes the map with the funfair: all that the train passes without touching it.
void loadScenery(Node& map);

}  // namespace nibbleton::doughnut
