#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/sound_handle.h"

namespace engine {

/// Makes audible what `Audio` has decided. It reports nothing back, so the game cannot depend on it.
/// No call may block, and a handle that the device no longer knows is ignored.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void play(SoundHandle sound, const std::filesystem::path& file, bool loop, Stem stem) = 0;
  virtual void stop(SoundHandle sound) = 0;
  virtual void setPaused(SoundHandle sound, bool paused) = 0;

  /// Loops `file` without a gap, in place of any music that plays.
  virtual void playMusic(const std::filesystem::path& file) = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicPaused(bool paused) = 0;
  /// Of every sound of the stem, from now on; 1 as the file is. The summed output is then limited.
  virtual void setVolume(Stem stem, float volume) = 0;

  /// Releases the decoded sounds that are not playing.
  virtual void uncache() = 0;
};

/// Opens the system's sound output, or logs why not and gives null. Only one can be open at a time.
std::unique_ptr<AudioDevice> openMixerDevice();

}  // namespace engine
