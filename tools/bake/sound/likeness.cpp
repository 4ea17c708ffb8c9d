/*
 * Compares sounds by how the shape of their spectrum changes, not by their samples. spectrogram
 * takes windows 20 ms apart, sums the power of each into mel bands and keeps the pattern of the
 * bands with the level taken out. likeness then aligns two such lists of frames by dynamic
 * programming. It relies on frames of mean 0 and length 1, for which a dot product is a
 * correlation.
 */
#include "bake/sound/likeness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace bake::sound {
namespace {

constexpr std::size_t kWindow = 1024;
constexpr std::size_t kHop = kSampleRate / 50;
/// Frames further below the loudest are silence: reverb tails and gaps.
constexpr double kQuietest = 50;
/// Eight seconds: longer loops repeat themselves, and would cost the comparison their square.
constexpr std::size_t kMostFrames = 400;
constexpr double kLowest = 80;
constexpr double kHighest = 8000;

// Forward transform in place; the size must be a power of two, as kWindow is.
void fft(std::vector<std::complex<double>>& values) {
  const std::size_t n = values.size();
  // Puts the values in bit-reversed order, j being i with its bits mirrored. Of 8 values, 1 swaps
  // with 4 and 3 with 6; testing i < j keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  for (std::size_t size = 2; size <= n; size <<= 1) {
    const auto turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(size));
    for (std::size_t start = 0; start < n; start += size) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < size / 2; ++k, w *= turn) {
        const auto even = values[start + k];
        const auto odd = w * values[start + k + size / 2];
        values[start + k] = even + odd;
        values[start + k + size / 2] = even - odd;
      }
    }
  }
}

double mel(double hertz) { return 2595 * std::log10(1 + hertz / 700); }

/// Each FFT bin's band and its weight there, as triangles evenly spaced in mels.
std::vector<std::array<float, kBands>> melWeights() {
  std::vector<std::array<float, kBands>> weights(kWindow / 2, std::array<float, kBands>{});
  const double low = mel(kLowest);
  const double step = (mel(kHighest) - low) / (kBands + 1);
  for (std::size_t bin = 0; bin < kWindow / 2; ++bin) {
    const double position = (mel(static_cast<double>(bin) * kSampleRate / kWindow) - low) / step;
    for (int band = 0; band < kBands; ++band) {
      // A bin at position 3.25 gives 0.75 to band 2, which peaks at 3, and 0.25 to band 3. Bins
      // beyond the outer triangles weigh nothing.
      weights[bin][band] = static_cast<float>(std::max(0.0, 1 - std::abs(position - (band + 1))));
    }
  }
  return weights;
}

}  // namespace

Spectrogram spectrogram(const Wave& wave) {
  static const auto weights = melWeights();
  std::vector<std::array<double, kBands>> levels;
  std::vector<double> loudness;
  std::vector<std::complex<double>> values(kWindow);
  // A wave shorter than one window gives no frames. The limit counts silent frames too, as they
  // are dropped only later.
  for (std::size_t start = 0; start + kWindow <= wave.samples.size() && levels.size() < kMostFrames;
       start += kHop) {
    for (std::size_t i = 0; i < kWindow; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kWindow);
      values[i] = hann * wave.samples[start + i];
    }
    fft(values);
    std::array<double, kBands> bands{};
    for (std::size_t bin = 0; bin < kWindow / 2; ++bin) {
      for (int band = 0; band < kBands; ++band) bands[band] += weights[bin][band] * std::norm(values[bin]);
    }
    // The 1e-12 keeps the logarithm finite: pure silence comes to -120 dB.
    loudness.push_back(10 * std::log10(std::accumulate(bands.begin(), bands.end(), 1e-12)));
    for (double& band : bands) band = 10 * std::log10(band + 1e-12);
    levels.push_back(bands);
  }
  Spectrogram frames;
  const double loudest = loudness.empty() ? 0 : *std::ranges::max_element(loudness);
  for (std::size_t f = 0; f < levels.size(); ++f) {
    if (loudness[f] < loudest - kQuietest) continue;
    // Bands far below the frame's loudest are noise floor: their detail means nothing.
    auto& bands = levels[f];
    const double top = *std::ranges::max_element(bands);
    for (double& band : bands) band = std::max(band, top - kQuietest);
    const double mean = std::accumulate(bands.begin(), bands.end(), 0.0) / kBands;
    double norm = 0;
    for (double& band : bands) norm += (band - mean) * (band - mean);
    // A flat frame has no shape, and scaling it would divide by almost 0. This also drops the
    // frames of a wave of pure silence, which pass the test against the loudest.
    if (norm < 1e-9) continue;
    std::array<float, kBands> frame;
    for (int band = 0; band < kBands; ++band)
      frame[band] = static_cast<float>((bands[band] - mean) / std::sqrt(norm));
    frames.push_back(frame);
  }
  return frames;
}

double likeness(const Spectrogram& a, const Spectrogram& b) {
  if (a.empty() || b.empty()) return a.empty() && b.empty() ? 1 : 0;
  // A diagonal step weighs two, so that every path weighs the same: the frames of both, added up.
  const std::size_t width = b.size() + 1;
  std::vector<double> above(width, INFINITY), row(width);
  // Only the corner before both first frames is free, so any alignment starts with those two
  // together.
  above[0] = 0;
  for (const auto& frameA : a) {
    row[0] = INFINITY;
    for (std::size_t j = 1; j < width; ++j) {
      float dot = 0;
      for (int band = 0; band < kBands; ++band) dot += frameA[band] * b[j - 1][band];
      // From 0 for the same shape to 2 for the opposite one.
      const double cost = 1 - dot;
      row[j] = std::min({above[j - 1] + 2 * cost, above[j] + cost, row[j - 1] + cost});
    }
    std::swap(above, row);
  }
  // After the swap the last row is in `above`. One frame against two, with correlations 1 and 0.4,
  // costs 2 * 0 + 0.6, so the result is 1 - 0.6 / 3 = 0.8.
  return 1 - above[width - 1] / static_cast<double>(a.size() + b.size());
}

}  // namespace bake::sound
