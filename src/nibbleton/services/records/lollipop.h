#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>

namespace nibbleton {

/// The lollipops' sprinkles and bow ties; their heads are saved pictures. The painting step hands it to
/// "lollipoptie" with the sprinkles filled in, and that step adds the ties.
struct LollipopData {
  static constexpr int kSprinkleShapes = 4;
  static constexpr int kTieKinds = 9;
  /// The shape on each of a head's places: 0 none, 1 square, 2 ball, 3 star, 4 moon.
  using Sprinkles = std::array<int, 4>;

  /// By lollipop id less one.
  std::array<Sprinkles, 6> colorHeed{
      {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}};
  /// Bow-tie ids (1 to 9), by lollipop id less one.
  std::array<int, 6> tieId{1, 2, 3, 4, 5, 6};

  static LollipopData fromJson(const nlohmann::json& data);
  bool operator==(const LollipopData&) const = default;
};

}  // namespace nibbleton
