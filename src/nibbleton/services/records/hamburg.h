#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace nibbleton {

struct HamburgFilling {
  std::string boneName;  ///< "hb<n>_st_pl5" down to "hb<n>_st_pl1", n being the hamburger.
  std::string foodName;  ///< The skin: "hb<n>_st_sc", "hb<n>_st_srou" or "hb<n>_st_xhs".

  bool operator==(const HamburgFilling&) const = default;
};

/// What the hamburgers caught.
struct HamburgData {
  /// In catching order.
  using Stack = std::array<HamburgFilling, 5>;

  /// By hamburger id less one.
  std::array<Stack, 2> stacks = defaults();

  static std::array<Stack, 2> defaults();
  static HamburgData fromJson(const nlohmann::json& data);
  bool operator==(const HamburgData&) const = default;
};

}  // namespace nibbleton
