#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_handle.h"
#include "engine/core/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class AudioDevice;
class Engine;
class Node;

/// Plays sounds and music, named by resource path. What sounds, and when it ends, is decided here on the
/// engine's clock, so a run is the same with or without a device. A missing file is an error in the journal
/// and then counts as a second of silence.
class Audio {
 public:
  explicit Audio(Engine& engine);
  ~Audio();

  /// Set it before anything plays. Without one the game is silent.
  void setDevice(std::unique_ptr<AudioDevice> device);
  /// Silences everything while the game, and its clock, stand still in the background.
  void setSuspended(bool suspended);
  void tick();

  /// Plays once, to its end, whatever becomes of the scene.
  SoundHandle playSound(const std::string& path, Stem stem = Stem::effect);
  /// Loops until it is stopped or `owner` is removed.
  SoundHandle loopSound(const std::string& path, Node& owner, Stem stem = Stem::effect);
  void stopSound(SoundHandle sound);
  void pauseSound(SoundHandle sound) { setPaused(sound, true); }
  void resumeSound(SoundHandle sound) { setPaused(sound, false); }
  /// `call` runs once, if the sound plays to its end while `owner` is still there.
  void setFinishCallback(SoundHandle sound, Node& owner, std::function<void()> call);
  /// Started and not yet ended or stopped; a paused sound counts.
  bool isPlaying(SoundHandle sound) const;
  bool isPaused(SoundHandle sound) const;
  Seconds duration(const std::string& path) { return fileOf(path).length; }
  /// The ids (file names without their ending) of the loops that play.
  std::vector<std::string> loopsSounding() const;

  /// Loops in place of any other music. If it already plays, it plays on.
  void playMusic(const std::string& path);
  void stopMusic();
  /// Lets the music go. It lingers through a scene change and then fades away, so that a next scene that
  /// asks for the same music has no break in it.
  void unloadMusics();
  /// The path of the music that plays, or nothing.
  std::optional<std::string> music() const;
  /// What the stem's sounds are multiplied by now: its level, stepped down while narration plays.
  double gain(Stem stem) const;

  /// Stops every sound but the music.
  void stopAllSounds();
  void stopAll();
  void uncacheAll();

 private:
  struct File {
    std::optional<std::filesystem::path> found;
    Seconds length = 0;
  };

  struct Sound {
    std::string id;
    Stem stem = Stem::effect;
    bool loops = false;
    Seconds endsAt = 0;
    std::optional<Seconds> pausedAt;
    Ref<Node> owner;  // Of a loop, or of `onFinish`.
    std::function<void()> onFinish;
  };

  struct Music {
    std::string path;
    double volume = 1;
    std::optional<Seconds> unloadedAt;
  };

  const File& fileOf(const std::string& path);
  SoundHandle start(const std::string& path, Stem stem, Node* loopOwner);
  void setPaused(SoundHandle sound, bool paused);
  void endSounds();
  void fadeMusic();
  void duck();
  void sendVolumes();

  Engine& engine_;
  std::unique_ptr<AudioDevice> device_;
  std::map<std::string, File> files_;
  std::vector<std::filesystem::path> filesSearchPaths_;  // Under which `files_` were found.
  std::map<SoundHandle, Sound> sounds_;
  std::uint32_t started_ = 0;
  std::optional<Music> music_;
  bool suspended_ = false;
  double ducked_ = 0;  // How far down the stems are, from 0 to 1.
  Seconds lastSpoken_ = -1e9;
  std::array<float, kStems> sent_{};  // The volumes that the device has.
};

}  // namespace engine
