#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace nibbleton {

/// Into "pizzacollect".
struct PizzaCollectParams {
  // Slower, an ingredient hangs in the air. From 1400 even a player who sees every drop misses some, and
  // from 2450 it cannot fill the bar in four minutes.
  static constexpr double kSlowest = 25;
  static constexpr double kFastest = 1200;

  /// How fast the ingredients fall, in design pixels a second; another speed gives this one.
  double moveSpeed = 250;

  static PizzaCollectParams fromJson(const nlohmann::json& params);
  bool operator==(const PizzaCollectParams&) const = default;
};

struct PizzaTopping {
  std::string oldBoneName;  ///< The place: "ps1_sc1", "ps1_sc2" or "ps1_sc3".
  std::string newBoneName;  ///< The skin put on it.

  bool operator==(const PizzaTopping&) const = default;
};

/// What lies on the pizzas.
struct PizzaData {
  /// In placing order.
  using Toppings = std::array<PizzaTopping, 3>;

  /// In the order the pizzas were finished.
  std::array<Toppings, 6> pizzas = defaults();

  static std::array<Toppings, 6> defaults();
  static PizzaData fromJson(const nlohmann::json& data);
  bool operator==(const PizzaData&) const = default;
};

}  // namespace nibbleton
