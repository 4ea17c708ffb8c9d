/*
 * Makes mono sound from sines or filtered noise and edits it in place as float samples. `tone` and
 * `noise` give a wave that runs on past `length`, and the edits shape, cut, mix or resample it.
 * That surplus lets two sounds cross-fade, and lets `wrapRound` fold a tail over the start to
 * close a loop. `quietLead` and `turn` treat the samples as a ring, so they belong after
 * `wrapRound`.
 */
#include "bake/sound/wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace bake::sound {
namespace {

using std::numbers::pi;

// 1323 samples. `blank` adds this much, `cutTo` fades out over it and the flat envelope fades in
// over it, so the three have to share one value.
constexpr double kCrossFade = 0.03;
constexpr double kAttack = 0.003;
constexpr double kRelease = 0.008;
constexpr double kHighestHertz = 16000;

// A `whole` of 0 counts as 1, which avoids a division by zero. The cap at 1 makes samples beyond a
// wave's length keep the value reached at its end.
double fraction(std::size_t part, std::size_t whole) {
  return std::min(1.0, static_cast<double>(part) / static_cast<double>(std::max<std::size_t>(whole, 1)));
}

// Rising and falling quarter sines have squares that add up to 1, so a cross-fade of unrelated
// sounds keeps its power: halfway, both stand at 0.71.
double quarterSine(std::size_t part, std::size_t whole) { return std::sin(pi / 2 * fraction(part, whole)); }

// Swell peaks early, at t = 0.42, where t to the power 0.8 is a half. Rise grows as the square of
// t until the last twelfth, then drops to nothing.
double envelope(Shape shape, std::size_t i, std::size_t length) {
  const double t = fraction(i, length);
  switch (shape) {
    case Shape::pluck: return std::exp(-4 * t) * (1 - t * t);
    case Shape::swell: return std::pow(std::sin(pi * std::pow(t, 0.8)), 2);
    case Shape::rise: return t * t * std::min(1.0, (1 - t) * 12);
    case Shape::fall: return 1 - t;
    case Shape::flat: break;
  }
  return quarterSine(i, toSamples(kCrossFade));
}

Wave blank(double seconds) {
  return {.samples = std::vector<float>(toSamples(seconds + kCrossFade)), .length = toSamples(seconds)};
}

/// Glides are even to the ear when they are even in the logarithm.
std::vector<double> logarithms(std::vector<double> hertz) {
  // The lower bound keeps the logarithm finite for 0 Hz; the upper one stays below half the sample
  // rate, where the tangent in `noise` would blow up.
  for (double& value : hertz) value = std::log(std::clamp(value, 1.0, kHighestHertz));
  return hertz;
}

struct Partial {
  double multiple;
  double gain;
};

std::vector<Partial> partialsOf(Timbre timbre) {
  switch (timbre) {
    case Timbre::sine: return {{1, 1}};
    case Timbre::soft: return {{1, 1}, {2, 0.35}, {3, 0.18}, {4, 0.06}};
    case Timbre::bell: return {{1, 1}, {2.76, 0.3}, {5.4, 0.08}};
    case Timbre::buzz: break;
  }
  // Twenty harmonics at 1/n approach a sawtooth.
  std::vector<Partial> partials;
  for (double n = 1; n <= 20; ++n) partials.push_back({n, 1 / n});
  return partials;
}

/// A second-order Butterworth high-pass.
class HighPass {
 public:
  // The coefficients are already divided by 1 + alpha. The one for the oldest input equals b0_, so
  // `pass` uses b0_ twice.
  explicit HighPass(double hertz) {
    const double w = 2 * pi * hertz / kSampleRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double c = std::cos(w);
    b0_ = (1 + c) / 2 / (1 + alpha);
    b1_ = -2 * b0_;
    a1_ = -2 * c / (1 + alpha);
    a2_ = (1 - alpha) / (1 + alpha);
  }

  double pass(double x) {
    const double y = b0_ * (x + x2_) + b1_ * x1_ - a1_ * y1_ - a2_ * y2_;
    // Older values are overwritten first; the other way round, both would end up holding the
    // newest.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  double b0_, b1_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace

std::size_t toSamples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
double semitoneRatio(double semitones) { return std::exp2(semitones / 12); }
double decibelRatio(double decibels) { return std::pow(10, decibels / 20); }

double along(const std::vector<double>& points, double progress) {
  const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= points.size()) return points.back();
  const double t = position - static_cast<double>(index);
  // The mean of a straight line and a smoothstep: the path slows to half speed at each point but
  // does not halt there.
  return std::lerp(points[index], points[index + 1], (t + t * t * (3 - 2 * t)) / 2);
}

double Wave::peak() const {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

double Wave::loudness() const {
  // The sum slides along: each step adds one square and drops the one 8820 samples back. The
  // divisor stays the full window, so a shorter sound measures quieter: a steady 1 lasting 0.1 s
  // gives 0.71.
  const std::size_t window = toSamples(0.2);
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i] * samples[i];
    if (i >= window) sum -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

void Wave::scale(double factor) {
  for (float& sample : samples) sample *= static_cast<float>(factor);
}

void Wave::normalise(double to) {
  // Silence has no peak to divide by and stays as it is.
  if (const double now = peak(); now > 0) scale(to / now);
}

void Wave::mix(const Wave& other, std::size_t at, double gain) {
  // Resizing fills any gap before `at` with silence. Sums are not limited, so a mix can exceed 1.
  samples.resize(std::max(samples.size(), at + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) {
    samples[at + i] += static_cast<float>(other.samples[i] * gain);
  }
  length = std::max(length, at + other.length);
}

void Wave::trimStart(double decibels) {
  const double floor = peak() * decibelRatio(-decibels);
  const auto first = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) > floor; });
  const auto start = static_cast<std::size_t>(first - samples.begin());
  // Keeps up to 882 samples ahead of the first loud one: if that is sample 1000, 118 go; if it is
  // sample 500, none do.
  const std::size_t dropped = start - std::min(start, toSamples(0.02));
  samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(dropped));
  // Taking the smaller value keeps the unsigned length from wrapping below zero.
  length -= std::min(length, dropped);
}

// `length` stays, so whatever follows still starts on time, even if fewer samples than that
// remain.
void Wave::trimEnd(double decibels) {
  const double floor = peak() * decibelRatio(-decibels);
  std::size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
  samples.resize(std::min(samples.size(), end + toSamples(0.02)));
}

void Wave::cutTo(std::size_t newLength) {
  length = newLength;
  const std::size_t fade = toSamples(kCrossFade);
  // A wave that is too short is padded with silence, so the fade below always has samples to work
  // on.
  samples.resize(length + fade);
  for (std::size_t i = 0; i < fade; ++i)
    samples[length + i] *= static_cast<float>(quarterSine(fade - i, fade));
}

void Wave::softenEdges() {
  const std::size_t attack = toSamples(kAttack);
  const std::size_t release = toSamples(kRelease);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= static_cast<float>(quarterSine(i, attack) * quarterSine(samples.size() - 1 - i, release));
  }
}

void Wave::wrapRound() {
  // The modulo lets a tail longer than the loop go round repeatedly: with a length of 1000, sample
  // 2500 lands on 500. A zero length skips the loop and leaves the wave empty.
  for (std::size_t i = length; length > 0 && i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Wave::turn(std::size_t lead) {
  if (samples.empty()) return;
  // std::rotate, since clang 14 cannot read libstdc++'s ranges::rotate.
  std::rotate(samples.begin(), samples.end() - static_cast<std::ptrdiff_t>(lead % samples.size()),
              samples.end());
}

std::size_t quietLead(const Wave& loop, std::size_t longest) {
  const std::size_t n = loop.samples.size();
  // 6 ms: a click or a stroke's onset is about half that.
  const std::size_t window = toSamples(0.006);
  // Under 1060 samples there are too few windows to compare.
  if (n < 4 * window) return 0;
  // A clicking seam stands out above 4 kHz. The loop goes twice through the filter, so that the second lap,
  // which is measured, follows on from the first.
  std::array<HighPass, 2> filters{HighPass(4000), HighPass(4000)};
  // Running totals, one longer than the loop, so that the energy of any stretch is a single
  // subtraction.
  std::vector<double> sums(n + 1);
  for (std::size_t i = 0; i < 2 * n; ++i) {
    double y = loop.samples[i % n];
    for (HighPass& filter : filters) y = filter.pass(y);
    if (i >= n) sums[i - n + 1] = sums[i - n] + y * y;
  }
  // The energy of the window centred on sample `at`, round the loop.
  const auto around = [&](std::size_t at) {
    // Adding n first keeps the unsigned subtraction from wrapping. With n = 2000 and `at` 0, the
    // window runs from 1868 to 2133, so it is summed as 132 samples at the end and 133 at the
    // start.
    const std::size_t from = (at + n - window / 2) % n;
    const std::size_t to = from + window;
    return to <= n ? sums[to] - sums[from] : sums[n] - sums[from] + sums[to - n];
  };
  std::vector<double> windows;
  for (std::size_t at = 0; at < n; at += window / 2) windows.push_back(around(at));
  std::ranges::nth_element(windows, windows.begin() + static_cast<std::ptrdiff_t>(windows.size() / 2));
  const double usual = windows[windows.size() / 2];
  // A seam that must move goes well into the quiet, where the encoder's noise cannot lift it back.
  std::size_t best = 0;
  for (std::size_t lead = 0; lead <= std::min(longest, n / 2); lead += 16) {
    // Sample n - lead is the one that `turn(lead)` would put first.
    const double energy = around((n - lead) % n);
    // With a median of 4, the old seam passes at 4, but a new one needs 2 or less. If none
    // qualifies, the quietest tried is returned.
    if (energy <= (lead == 0 ? usual : usual / 2)) return lead;
    if (energy < around((n - best) % n)) best = lead;
  }
  return best;
}

void applyShape(Wave& wave, Shape shape) {
  // The other shapes end at `length`, so the tail goes; flat keeps it for a later cross-fade.
  if (shape != Shape::flat) wave.samples.resize(wave.length);
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    wave.samples[i] *= static_cast<float>(envelope(shape, i, wave.length));
  }
  // Pluck and fall start at full level, which would click without this.
  if (shape != Shape::flat) wave.softenEdges();
}

Wave resample(const Wave& wave, const std::function<double(double, double)>& speed) {
  // Outside the wave is silence. For i = 0, i - 1 wraps to a huge index and so reads as 0 too.
  const auto at = [&](std::size_t i) -> double { return i < wave.samples.size() ? wave.samples[i] : 0; };
  const auto length = static_cast<double>(std::max<std::size_t>(wave.length, 1));
  Wave result;
  // `speed` must return more than 0, or the position never reaches the end. A steady 2 halves the
  // samples and raises the pitch an octave.
  for (double position = 0; position < static_cast<double>(std::max(wave.samples.size(), wave.length));) {
    const auto i = static_cast<std::size_t>(position);
    const double t = position - static_cast<double>(i);
    const double a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // A Catmull-Rom curve, which passes exactly through b and c.
    const double cubic = b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2;
    result.samples.push_back(static_cast<float>(cubic));
    // Counts only output read from before the old length, so a ringing tail remains a tail.
    if (i < wave.length) result.length = result.samples.size();
    position += speed(position / length, static_cast<double>(result.samples.size()) / kSampleRate);
  }
  return result;
}

Wave tone(const std::vector<double>& hertz, double seconds, Timbre timbre) {
  const auto path = logarithms(hertz);
  const auto partials = partialsOf(timbre);
  Wave wave = blank(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    const double now = std::exp(along(path, fraction(i, wave.length)));
    // Summing the phase step by step keeps the wave continuous while the pitch glides.
    phase += 2 * pi * now / kSampleRate;
    for (const auto [multiple, gain] : partials) {
      // Partials too high are left out sample by sample, before they could fold back as false
      // tones.
      if (now * multiple <= kHighestHertz)
        wave.samples[i] += static_cast<float>(gain * std::sin(phase * multiple));
    }
  }
  return wave;
}

Wave noise(const std::vector<double>& hertz, double seconds, double sharpness, unsigned seed) {
  const auto path = logarithms(hertz);
  std::mt19937 random(seed);
  Wave wave = blank(seconds);
  // Two state-variable band-passes in series: one alone leaves too much hiss above the band.
  struct Stage {
    double band = 0;
    double low = 0;
  } stages[2];
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    const double g = std::tan(pi * std::exp(along(path, fraction(i, wave.length))) / kSampleRate);
    // A band of fixed sharpness widens with its centre and lets more noise through; dividing by
    // the root of g evens out the level.
    double value = (static_cast<double>(random()) / std::mt19937::max() * 2 - 1) / std::sqrt(g);
    for (Stage& stage : stages) {
      // Uses both states from the previous sample, so they are updated only afterwards.
      value = (stage.band + g * (value - stage.low)) / (1 + g * (g + 1 / sharpness));
      stage.band = 2 * value - stage.band;
      stage.low += 2 * g * value;
    }
    wave.samples[i] = static_cast<float>(value);
  }
  return wave;
}

}  // namespace bake::sound
