#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <variant>

#include "nibbleton/services/food.h"
#include "nibbleton/services/records/cake.h"
#include "nibbleton/services/records/doughnut.h"
#include "nibbleton/services/records/hamburg.h"
#include "nibbleton/services/records/icecream.h"
#include "nibbleton/services/records/jelly.h"
#include "nibbleton/services/records/lollipop.h"
#include "nibbleton/services/records/pizza.h"

// A hand-over record is a plain struct that starts out as a complete, playable default. Its `fromJson` is the
// only way in for data from outside the game: absent or bad data gives the default, so readers check nothing.

namespace nibbleton {

/// The record of a food that hands nothing over: it is a fixed set, or dressed from saved pictures.
template <Food>
struct NoData {
  bool operator==(const NoData&) const = default;
};
using BreadData = NoData<Food::bread>;
using CookiesData = NoData<Food::cookies>;
using NoodleData = NoData<Food::noodle>;

/// What a launch record that names no known food gives.
using NoFood = std::monostate;

/// The alternatives are in food order, so the data also says whose it is.
using FoodData = std::variant<JellyData, BreadData, CakeData, LollipopData, DoughnutData, CookiesData,
                              NoodleData, PizzaData, IcecreamData, HamburgData, NoFood>;

/// From the last step of a chain to "happyending".
struct FinaleRecord {
  FoodData data = NoFood{};

  /// The food being celebrated.
  std::optional<Food> sceneId() const {
    return std::holds_alternative<NoFood>(data) ? std::nullopt : std::optional(kFoods[data.index()]);
  }

  /// That food with its default data.
  static FinaleRecord of(Food food);
  /// From `{"sceneID": 1 to 10, "data": ...}`.
  static FinaleRecord fromJson(const nlohmann::json& params);
  bool operator==(const FinaleRecord&) const = default;
};

}  // namespace nibbleton
