#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace nibbleton {

/// From the pools to "doughnutchoose".
struct DoughnutColors {
  /// Pool colours (1 to 4) in dipping order; they may repeat.
  std::array<int, 4> colorIds{1, 4, 3, 2};

  static DoughnutColors fromJson(const nlohmann::json& params);
  bool operator==(const DoughnutColors&) const = default;
};

struct Passenger {
  int carriageId = 1;   ///< 1 is the front carriage.
  int passengerId = 1;  ///< The doughnut's cream colour, 1 to 4.

  bool operator==(const Passenger&) const = default;
};

/// Who sits where: handed from the seating step through the ride and the sugar step to the finale.
struct DoughnutData {
  /// In boarding order. Each carriage, 1 to 4, occurs once.
  std::array<Passenger, 4> passengers{{{1, 1}, {2, 4}, {3, 3}, {4, 2}}};

  /// Takes the list itself, or a step's parameters that hold it.
  static DoughnutData fromJson(const nlohmann::json& data);
  bool operator==(const DoughnutData&) const = default;
};

}  // namespace nibbleton
