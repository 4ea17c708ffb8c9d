#include "framework/sound_catalogue.h"

namespace zq {

using engine::SoundHandle;

std::string soundPath(std::string_view id) { return "effect/" + std::string(id) + ".mp3"; }

SoundHandle SoundCatalogue::playSound(Effect effect) {
  const std::string path = soundPath(effect.id);
  if (!effect.solo) return nowSound_ = sound_.playSound(path);
  sound_.stopSound(solos_[path]);
  return nowSound_ = solos_[path] = sound_.playSound(path);
}

SoundHandle SoundCatalogue::playSound(Loop loop, engine::Node& owner) {
  return nowSound_ = sound_.loopSound(soundPath(loop.id), owner);
}

SoundHandle SoundCatalogue::playSound(Voice line) {
  stopNowSound();
  return nowSound_ = sound_.playSound(soundPath(line.id));
}

}  // namespace zq
