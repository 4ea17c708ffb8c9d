#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace nibbleton {

/// What the jellies ate.
struct JellyData {
  static constexpr int kFruitKinds = 6;
  /// Fruit ids (1 to 6) in eating order.
  using Meal = std::array<int, 3>;

  /// By colour id less one: red, yellow, green, blue.
  std::array<Meal, 4> feedEndId{{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}}};

  static JellyData fromJson(const nlohmann::json& data);
  bool operator==(const JellyData&) const = default;
};

}  // namespace nibbleton
