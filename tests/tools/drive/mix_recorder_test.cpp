#include "drive/mix_recorder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "drive/scratch_folder.h"
#include "engine/audio/limiter.h"
#include "engine/core/files.h"

namespace drive {
namespace {

using engine::SoundHandle;
using engine::Stem;

constexpr int kRate = 44100;

/// Half a second of a tone at half of full scale, as 16-bit mono WAVE.
std::string tone() {
  std::string bytes = "RIFF....WAVEfmt ";
  const auto put = [&](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
  put(std::uint32_t{16}), put(std::uint16_t{1}), put(std::uint16_t{1}), put(std::uint32_t{kRate});
  put(std::uint32_t{2 * kRate}), put(std::uint16_t{2}), put(std::uint16_t{16});
  bytes += "data";
  put(std::uint32_t{kRate});
  for (int i = 0; i < kRate / 2; ++i)
    put(static_cast<std::int16_t>(16384 * std::sin(2 * std::numbers::pi * 441 * i / kRate)));
  const auto riff = static_cast<std::uint32_t>(bytes.size() - 8);
  std::memcpy(bytes.data() + 4, &riff, 4);
  return bytes;
}

/// The left channel of a stem that the recorder wrote.
std::vector<float> left(const engine::Path& file) {
  const std::string bytes = engine::readFile(file).value();
  const std::size_t data = bytes.find("data") + 8;
  std::vector<float> samples((bytes.size() - data) / sizeof(float) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    std::memcpy(&samples[i], &bytes[data + 8 * i], sizeof(float));
  return samples;
}

/// The loudest sample from `from` up to `to`, in seconds.
float peak(const std::vector<float>& samples, double from, double to) {
  float most = 0;
  for (auto i = static_cast<std::size_t>(from * kRate); i < static_cast<std::size_t>(to * kRate); ++i)
    most = std::max(most, std::abs(samples.at(i)));
  return most;
}

TEST(MixRecorder, WritesEachStemOnTheGameClockAfterItsGainsAndTheirLimitedSum) {
  const ScratchFolder folder;
  const engine::Path sound = folder.path() / "tone.wav";
  ASSERT_TRUE(engine::writeFile(sound, tone()));
  double now = 0;
  MixRecorder recorder([&] { return now; });
  recorder.setVolume(Stem::voice, 0.5F);
  recorder.play(SoundHandle{1}, sound, false, Stem::narration);
  recorder.play(SoundHandle{2}, sound, false, Stem::voice);
  recorder.playMusic(sound);
  now = 0.1;
  recorder.setPaused(SoundHandle{1}, true);
  now = 0.2;
  recorder.setPaused(SoundHandle{1}, false);
  recorder.play(SoundHandle{3}, sound, true, Stem::effect);
  now = 1;
  recorder.stop(SoundHandle{3});
  now = 1.5;
  ASSERT_TRUE(recorder.write(folder.path()));

  const auto stem = [&](const char* name) { return left(folder.path() / name); };
  const auto narration = stem("narration.wav"), voices = stem("voices.wav"), effects = stem("effects.wav"),
             music = stem("music.wav"), mix = stem("mix.wav");
  ASSERT_EQ(mix.size(), static_cast<std::size_t>(1.5 * kRate));
  // Paused for a tenth of a second, so it ends that much later than its length.
  EXPECT_NEAR(peak(narration, 0, 0.1), 0.5, 0.01);
  EXPECT_EQ(peak(narration, 0.101, 0.199), 0);
  EXPECT_NEAR(peak(narration, 0.5, 0.6), 0.5, 0.01);
  EXPECT_EQ(peak(narration, 0.601, 1.5), 0);
  EXPECT_NEAR(peak(voices, 0, 0.5), 0.25, 0.01);
  EXPECT_EQ(peak(voices, 0.501, 1.5), 0);
  // A loop goes round until it is stopped, and the music until the end.
  EXPECT_NEAR(peak(effects, 0.8, 1), 0.5, 0.01);
  EXPECT_EQ(peak(effects, 1.001, 1.5), 0);
  EXPECT_NEAR(peak(music, 1.3, 1.5), 0.5, 0.01);
  // Three tones at half scale would clip, and the sum is held under the ceiling; alone, the music is not.
  EXPECT_LE(peak(mix, 0, 1.5), engine::kMixCeiling);
  EXPECT_GT(peak(mix, 0.3, 0.5), 0.8);
  EXPECT_NEAR(peak(mix, 1.3, 1.5), 0.5, 0.01);
}

}  // namespace
}  // namespace drive
