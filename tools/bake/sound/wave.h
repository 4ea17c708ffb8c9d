#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 44100;

std::size_t toSamples(double seconds);
double semitoneRatio(double semitones);
double decibelRatio(double decibels);
/// The value at `progress` (0 to 1) on a smooth path through evenly spaced `points`.
double along(const std::vector<double>& points, double progress);

/// Mono sound. `length` is where whatever follows it starts; its samples may ring on beyond that.
struct Wave {
  std::vector<float> samples;
  std::size_t length = 0;

  double peak() const;
  /// The RMS level of the loudest fifth of a second.
  double loudness() const;

  void scale(double factor);
  void normalise(double to = 1);
  void mix(const Wave& other, std::size_t at = 0, double gain = 1);
  /// These drop what is more than `decibels` below the peak at one end.
  void trimStart(double decibels = 46);
  void trimEnd(double decibels = 46);
  /// Sets the length, and lets what sounds beyond it die away at once.
  void cutTo(std::size_t newLength);
  /// Fades the first and last few milliseconds, so that neither end clicks.
  void softenEdges();
  /// Lays what rings on beyond `length` over the start, so that the wave loops seamlessly.
  void wrapRound();
  /// Turns a seamless loop so that it starts `lead` samples before its old start.
  void turn(std::size_t lead);
};

/// How many samples, up to `longest`, to turn a loop by so that its seam falls in a moment no louder in high
/// frequencies than the loop mostly is: none if it already does, else as few as reach well under that.
std::size_t quietLead(const Wave& loop, std::size_t longest);

/// How loudness moves over a sound's length. `flat` fades in as fast as a cut dies away, so two cross-fade.
enum class Shape { flat, pluck, swell, rise, fall };
void applyShape(Wave& wave, Shape shape);

/// Plays `wave` like a tape whose speed is `speed(progress through the wave, seconds played)`.
Wave resample(const Wave& wave, const std::function<double(double, double)>& speed);

enum class Timbre { sine, soft, buzz, bell };
/// A tone that glides through `hertz`. Like `noise`, it runs a little over, for `cutTo` to end it.
Wave tone(const std::vector<double>& hertz, double seconds, Timbre timbre);
/// Noise in a band whose centre glides through `hertz`; a higher `sharpness` narrows the band.
Wave noise(const std::vector<double>& hertz, double seconds, double sharpness, unsigned seed);

}  // namespace bake::sound
