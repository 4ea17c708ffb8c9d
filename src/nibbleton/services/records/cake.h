#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace nibbleton {

struct PlantedCandle {
  int lineId = 1;    ///< Its place, 1 to 5; 1 is the big candle's.
  int candleId = 1;  ///< Its picture, 1 to 5.

  bool operator==(const PlantedCandle&) const = default;
};

/// The cake's candles. Its creams are saved pictures.
struct CakeData {
  /// In planting order.
  std::array<PlantedCandle, 5> candles{{{5, 3}, {4, 1}, {3, 4}, {1, 2}, {2, 5}}};

  static CakeData fromJson(const nlohmann::json& data);
  bool operator==(const CakeData&) const = default;
};

}  // namespace nibbleton
