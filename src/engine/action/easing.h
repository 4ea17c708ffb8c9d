#pragma once

#include <optional>

namespace engine {

enum class Ease {
  linear,
  in,
  out,
  inOut,
  sineIn,
  sineOut,
  sineInOut,
  backIn,
  backOut,
  backInOut,
  bounceIn,
  bounceOut,
  bounceInOut,
  elasticIn,
  elasticOut,
  elasticInOut,
};

/// Progress along `curve` at time `t`, both from 0 to 1. `rate` is the power of `in`, `out` and `inOut`
/// (default 2) and the period of the elastic curves (default 0.3).
double ease(Ease curve, double t, std::optional<double> rate = std::nullopt);

}  // namespace engine
