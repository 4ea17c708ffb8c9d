#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/geometry.h"

namespace drive {

/// A sound device that keeps what it is told, on the game's clock, and then writes what a real one would
/// put out: narration.wav, voices.wav, effects.wav and music.wav after every gain, and their limited sum
/// mix.wav, as 44.1 kHz stereo floats.
class MixRecorder final : public engine::AudioDevice {
 public:
  explicit MixRecorder(std::function<engine::Seconds()> clock) : clock_(std::move(clock)) {}

  void play(engine::SoundHandle sound, const std::filesystem::path& file, bool loop,
            engine::Stem stem) override;
  void stop(engine::SoundHandle sound) override;
  void setPaused(engine::SoundHandle sound, bool paused) override;
  void playMusic(const std::filesystem::path& file) override;
  void stopMusic() override;
  void setMusicPaused(bool paused) override;
  void setVolume(engine::Stem stem, float volume) override;
  void uncache() override {}

  /// What sounded up to now. False, and a warning, when a file cannot be written.
  bool write(const std::filesystem::path& folder) const;

 private:
  struct Play {
    std::filesystem::path file;
    bool loop = false;
    engine::Stem stem = engine::Stem::effect;
    long start = 0;
    std::optional<long> end;
    std::optional<long> pausedAt;
    std::vector<std::pair<long, long>> pauses;
  };

  using Decoded = std::map<std::filesystem::path, std::vector<float>>;

  long frame() const;
  void setPaused(Play& play, bool paused);
  std::vector<float> render(engine::Stem stem, long frames, const Decoded& decoded) const;

  std::function<engine::Seconds()> clock_;
  std::vector<Play> plays_;
  std::map<engine::SoundHandle, std::size_t> sounding_;  // Into `plays_`.
  std::optional<std::size_t> music_;
  std::map<engine::Stem, std::vector<std::pair<long, float>>> volumes_;
};

}  // namespace drive
