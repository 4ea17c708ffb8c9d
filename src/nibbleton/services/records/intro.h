#pragma once

#include <nlohmann/json_fwd.hpp>

namespace nibbleton {

/// Into "intro".
struct IntroParams {
  /// The host came from its own chooser.
  bool formSelect = false;

  static IntroParams fromJson(const nlohmann::json& params);
  bool operator==(const IntroParams&) const = default;
};

}  // namespace nibbleton
