/*
 * Logs plays, pauses and volume changes as sample frames on the game's clock, and touches no sound
 * file until `write`. That call decodes the files, lets `render` replay the log once for each
 * stem, and sums the stems through the limiter. `render` walks pauses and volume changes front to
 * back, so it needs them in the order of time, which holds as long as the clock does not run
 * backwards.
 */
#include "drive/mix_recorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/audio/decoder.h"
#include "engine/audio/limiter.h"
#include "engine/core/files.h"

namespace drive {
namespace {

using engine::Stem;
using Path = std::filesystem::path;
using Samples = std::vector<float>;

constexpr int kRate = engine::Limiter::kRate;
// A double, since a tick need not be a whole number of frames.
constexpr double kTickFrames = engine::kTick * kRate;

// `write` goes by this table alone, so a stem without an entry would be neither written nor mixed.
constexpr std::array<std::pair<Stem, const char*>, engine::kStems> kStemFiles{{
    {Stem::narration, "narration.wav"},
    {Stem::voice, "voices.wav"},
    {Stem::effect, "effects.wav"},
    {Stem::music, "music.wav"},
}};

// Copies the value as it lies in memory. Callers name the type, because it fixes the width of the
// field in the file.
template <class Value>
void append(std::string& bytes, Value value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

/// A WAVE file of 32-bit floating stereo. The host is little-endian, as WAVE is.
std::string wave(const Samples& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
  std::string bytes = "RIFF";
  // Counts all that follows this field: 4 bytes of "WAVE", 26 of format chunk, 12 of fact chunk, 8
  // of data header, then the samples. One second at 44100 frames has 352800 bytes of samples,
  // which makes 352850 here.
  append<std::uint32_t>(bytes, 4 + 26 + 12 + 8 + dataBytes);
  bytes += "WAVEfmt ";
  // The 16 basic bytes and the 2-byte extension size, which is the zero at the end of this chunk.
  append<std::uint32_t>(bytes, 18);
  append<std::uint16_t>(bytes, 3);  // floating point
  append<std::uint16_t>(bytes, 2);
  append<std::uint32_t>(bytes, kRate);
  append<std::uint32_t>(bytes, 2 * sizeof(float) * kRate);
  append<std::uint16_t>(bytes, 2 * sizeof(float));
  append<std::uint16_t>(bytes, 32);
  append<std::uint16_t>(bytes, 0);
  bytes += "fact";
  append<std::uint32_t>(bytes, 4);
  // Frames, not samples: a left and a right value count as one.
  append<std::uint32_t>(bytes, static_cast<std::uint32_t>(samples.size() / 2));
  bytes += "data";
  append<std::uint32_t>(bytes, dataBytes);
  bytes.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
  return bytes;
}

}  // namespace

// Half a second is frame 22050. A clock below zero counts as frame 0, so that `render` never gets
// a negative index.
long MixRecorder::frame() const { return std::max(0L, std::lround(clock_() * kRate)); }

void MixRecorder::play(engine::SoundHandle sound, const Path& file, bool loop, Stem stem) {
  // An index rather than a pointer, since `plays_` may move its elements when it grows.
  sounding_[sound] = plays_.size();
  plays_.push_back({.file = file, .loop = loop, .stem = stem, .start = frame()});
}

// A handle that is not sounding is ignored. The play itself stays in `plays_` for `render`; only
// the handle is forgotten.
void MixRecorder::stop(engine::SoundHandle sound) {
  const auto found = sounding_.find(sound);
  if (found == sounding_.end()) return;
  setPaused(plays_[found->second], false);
  plays_[found->second].end = frame();
  sounding_.erase(found);
}

void MixRecorder::setPaused(engine::SoundHandle sound, bool paused) {
  if (const auto found = sounding_.find(sound); found != sounding_.end())
    setPaused(plays_[found->second], paused);
}

// Pausing twice keeps the first frame, and resuming what is not paused adds nothing, so the pauses
// of a play never overlap.
void MixRecorder::setPaused(Play& play, bool paused) {
  if (paused && !play.pausedAt) play.pausedAt = frame();
  if (!paused && play.pausedAt)
    play.pauses.emplace_back(*std::exchange(play.pausedAt, std::nullopt), frame());
}

void MixRecorder::playMusic(const Path& file) {
  // Music loops, so without an end the old track would sound on under the new one for the rest of
  // the recording.
  stopMusic();
  music_ = plays_.size();
  plays_.push_back({.file = file, .loop = true, .stem = Stem::music, .start = frame()});
}

void MixRecorder::stopMusic() {
  if (!music_) return;
  setPaused(plays_[*music_], false);
  plays_[*music_].end = frame();
  music_.reset();
}

void MixRecorder::setMusicPaused(bool paused) {
  if (music_) setPaused(plays_[*music_], paused);
}

void MixRecorder::setVolume(Stem stem, float volume) { volumes_[stem].emplace_back(frame(), volume); }

std::vector<float> MixRecorder::render(Stem stem, long frames, const Decoded& decoded) const {
  // The stem's volume a frame: the mixer's steps of 1/128 up to full, each reached over a tick.
  std::vector<float> envelope(static_cast<std::size_t>(frames));
  // A stem whose volume was never set stays at 1.
  const auto changes = volumes_.contains(stem) ? volumes_.at(stem) : std::vector<std::pair<long, float>>{};
  float from = 1, to = 1, now = 1;
  long since = 0;
  std::size_t next = 0;
  for (long f = 0; f < frames; ++f) {
    for (; next < changes.size() && changes[next].first <= f; ++next) {
      // For example 0.3 becomes 38.4 steps, rounded to 38, which is 0.296875.
      to = std::round(std::clamp(changes[next].second, 0.0F, 1.0F) * 128) / 128;
      // Later changes start from the level reached so far, so one that comes in mid-ramp makes no
      // jump.
      from = next == 0 ? to : now;  // The first is where the stem starts.
      since = f;
    }
    now = from + (to - from) * static_cast<float>(std::min(1.0, double(f - since) / kTickFrames));
    envelope[static_cast<std::size_t>(f)] = now;
  }

  Samples out(2 * static_cast<std::size_t>(frames), 0);
  for (const Play& play : plays_) {
    if (play.stem != stem) continue;
    // `at` throws for a file that was not decoded, so `write` must decode every play's file first.
    const Samples& sound = decoded.at(play.file);
    const long length = static_cast<long>(sound.size() / 2);
    // A looping play of an empty file would read past its end.
    if (length == 0) continue;
    auto pauses = play.pauses;
    // A pause still open lasts to the end of the recording. It goes into a copy, as the log must
    // stay as it is.
    if (play.pausedAt) pauses.emplace_back(*play.pausedAt, frames);
    std::size_t pause = 0;
    long at = 0;
    for (long f = play.start, end = std::min(play.end.value_or(frames), frames); f < end; ++f) {
      if (pause < pauses.size() && f >= pauses[pause].first) {
        // The loop's own increment lands on the frame of the resume. `at` stays put, so a play
        // from frame 0 that pauses from 100 to 300 sounds its frame 100 at frame 300.
        f = pauses[pause++].second - 1;
        continue;
      }
      if (at == length) {
        if (!play.loop) break;
        at = 0;
      }
      const auto i = static_cast<std::size_t>(f), j = static_cast<std::size_t>(at++);
      out[2 * i] += sound[2 * j] * envelope[i];
      out[2 * i + 1] += sound[2 * j + 1] * envelope[i];
    }
  }
  return out;
}

bool MixRecorder::write(const Path& folder) const {
  const long frames = frame();
  Decoded decoded;
  {
    const engine::Decoder decoder;
    for (const Play& play : plays_) {
      if (!decoded.contains(play.file)) decoded[play.file] = decoder.decode(play.file);
    }
  }
  // The extra silent frames push the last real samples out of the limiter, which holds them back
  // by its look-ahead.
  Samples mix(2 * (static_cast<std::size_t>(frames) + engine::Limiter::kLookAhead), 0);
  bool written = true;
  for (const auto& [stem, name] : kStemFiles) {
    const Samples samples = render(stem, frames, decoded);
    std::transform(samples.begin(), samples.end(), mix.begin(), mix.begin(), std::plus<>());
    // The write stands before `written`, so that one failure does not keep the other files from
    // being written.
    written = engine::writeFile(folder / name, wave(samples)) && written;
  }
  // The limiter's look-ahead is taken out again, so that the sum lines up with its stems.
  engine::Limiter(engine::kMixCeiling).process(mix);
  // Two samples a frame. What remains is as long as each stem.
  mix.erase(mix.begin(), mix.begin() + std::ptrdiff_t{2} * engine::Limiter::kLookAhead);
  return engine::writeFile(folder / "mix.wav", wave(mix)) && written;
}

}  // namespace drive
