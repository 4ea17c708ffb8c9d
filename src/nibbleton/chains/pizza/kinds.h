#pragma once

#include <vector>

#include "nibbleton/toolkit/tools.h"

namespace nibbleton::pizza {

/// There are six foods, numbered from 1. Whole ones and sliced ones are numbered differently.
inline constexpr int kKinds = 6;

/// Draws kinds at random, never the same twice running.
class KindDice {
 public:
  int next(Random& random) { return last_ = *Tools::getItemForTableExcept(random, kinds_, {last_}); }

 private:
  std::vector<int> kinds_{1, 2, 3, 4, 5, 6};
  int last_ = 0;
};

}  // namespace nibbleton::pizza
