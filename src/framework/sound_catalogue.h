#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "framework/sound_rows.h"

namespace zq {

/// "effect/<id>.mp3"
std::string soundPath(std::string_view id);

/// Plays rows, and remembers the last sound that it started.
class SoundCatalogue {
 public:
  explicit SoundCatalogue(engine::Audio& sound) : sound_(sound) {}

  engine::SoundHandle playSound(Effect effect);
  engine::SoundHandle playSound(Loop loop, engine::Node& owner);
  /// Cuts the line in progress. Give narration a catalogue of its own.
  engine::SoundHandle playSound(Voice line);
  /// Cuts nothing short, for a catalogue that also plays effects.
  engine::SoundHandle sayOver(Voice line);
  /// Stops the last sound started, whichever row it was.
  void stopNowSound() { sound_.stopSound(nowSound_); }

 private:
  engine::Audio& sound_;
  engine::SoundHandle nowSound_ = engine::SoundHandle::none;
  std::map<std::string, engine::SoundHandle> solos_;
};

}  // namespace zq
