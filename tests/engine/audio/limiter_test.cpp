/*
 * Feeds made-up waves through Limiter and looks at the peak and delay of what comes back. The
 * buffers are interleaved stereo and are changed in place, so the input is gone after process and
 * has to be worked out again from its formula. One test cuts the buffer into pieces to show that
 * the limiter carries its state between calls.
 */
#include "engine/audio/limiter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace engine {
namespace {

constexpr float kCeiling = 0.891F;
constexpr int kRate = Limiter::kRate;

/// Two seconds of stereo, the same on both sides.
std::vector<float> stereo(const std::function<float(double seconds)>& wave) {
  std::vector<float> frames(std::size_t{2} * 2 * kRate);
  for (std::size_t i = 0; i < frames.size() / 2; ++i)
    frames[2 * i] = frames[2 * i + 1] = wave(double(i) / kRate);
  return frames;
}

float sine(double seconds, double hertz, double amplitude) {
  return static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * seconds));
}

float peak(std::span<const float> frames) {
  float most = 0;
  for (const float sample : frames) most = std::max(most, std::abs(sample));
  return most;
}

TEST(Limiter, NothingOverTheCeilingEverLeavesIt) {
  const struct {
    const char* name;
    std::function<float(double)> wave;
  } cases[] = {
      {"a loud tone", [](double t) { return sine(t, 220, 2); }},
      {"a click out of silence", [](double t) { return t > 0.5 && t < 0.5001 ? 4.0F : 0.0F; }},
      {"a low hum and a beat over it",
       [](double t) { return sine(t, 60, 0.8) + (std::fmod(t, 0.25) < 0.02 ? 0.9F : 0); }},
      {"a square wave at full scale", [](double t) { return std::fmod(t * 100, 1.0) < 0.5 ? 1.0F : -1.0F; }},
  };
  for (const auto& [name, wave] : cases) {
    std::vector<float> frames = stereo(wave);
    Limiter limiter(kCeiling);
    // Pieces of odd sizes, as a device asks for them.
    for (std::size_t at = 0; at < frames.size();) {
      // The factor 2 keeps whole left and right pairs together: at 0 gives 2 samples, at 2 gives 2
      // * (2 * 97 + 1) = 390.
      const std::size_t size = std::min<std::size_t>(2 * (at % 7 * 97 + 1), frames.size() - at);
      limiter.process(std::span(frames).subspan(at, size));
      at += size;
    }
    EXPECT_LE(peak(frames), kCeiling) << name;
    // The lower bound, about 0.71, keeps a limiter that merely mutes from passing.
    EXPECT_GT(peak(frames), 0.8 * kCeiling) << name << " is turned down too far";
  }
}

TEST(Limiter, PassesQuietSoundUntouchedButLateAndRecoversAfterALoudOne) {
  const auto quiet = [](double t) { return sine(t, 440, 0.3); };
  // The burst reaches 0.3 * 5 = 1.5, well over the ceiling, while the rest stays far below it.
  std::vector<float> frames = stereo([&](double t) { return quiet(t) * (t > 0.5 && t < 0.6 ? 5.0F : 1.0F); });
  Limiter(kCeiling).process(frames);
  const auto at = [&](double seconds) { return frames[2 * static_cast<std::size_t>(seconds * kRate)]; };
  const double late = double(Limiter::kLookAhead) / kRate;
  // Output lags by kLookAhead frames, hence t + late. Two moments lie before the burst and two
  // over a second after it, when the gain must be back.
  for (const double t : {0.1, 0.3, 1.7, 1.9}) EXPECT_NEAR(at(t + late), quiet(t), 0.01) << t;
  EXPECT_LE(peak(frames), kCeiling);
}

}  // namespace
}  // namespace engine
