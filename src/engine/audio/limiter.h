#pragma once

#include <span>
#include <vector>

namespace engine {

/// What the summed mix may reach: -1 dBFS, so that a converter's overshoot does not clip either.
inline constexpr float kMixCeiling = 0.891F;

/// Keeps interleaved stereo at or under a ceiling without clipping it: the gain turns down smoothly in the
/// few milliseconds before a peak, and comes back slowly after it. The output lags the input by that
/// look-ahead. The sound device and `drive --mix` both pass the summed mix through one.
class Limiter {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kLookAhead = kRate / 200;

  /// `ceiling` is linear, 1 being full scale.
  explicit Limiter(float ceiling);

  /// In place; `frames` holds left and right samples in turn.
  void process(std::span<float> frames);

 private:
  struct Need {
    long frame;
    float gain;
  };

  float ceiling_;
  long frame_ = 0;
  // The input, delayed by the look-ahead.
  std::vector<float> delayed_;
  // The least gain needed in the look-ahead window, as a queue of rising gains.
  std::vector<Need> needs_;
  std::size_t needsFront_ = 0, needsCount_ = 0;
  // The held gain of the look-ahead and this frame, whose mean is the gain applied.
  std::vector<float> held_;
  double heldSum_;
  float hold_ = 1;
};

}  // namespace engine
