#pragma once

#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "nibbleton/services/in_game.h"

namespace nibbleton {

// Game code speaks the engine's language on every line: `Vec2`, `Sprite`, `moveBy`.
using namespace engine;

/// The rows of a table with their numbers, from 1: `for (const auto& [no, cup] : numbered(kCups))`.
template <class Rows>
auto numbered(const Rows& rows) {
  std::vector<std::pair<int, typename Rows::value_type>> pairs;
  pairs.reserve(std::size(rows));
  for (const auto& row : rows) pairs.emplace_back(int(pairs.size()) + 1, row);
  return pairs;
}

}  // namespace nibbleton
