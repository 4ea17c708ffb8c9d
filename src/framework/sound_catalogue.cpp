/*
 * Turns rows into file paths and starts them on the shared audio engine, keeping the newest handle
 * in nowSound_, the one that stopNowSound ends.
 */
#include "framework/sound_catalogue.h"

namespace zq {

using engine::SoundHandle;
using engine::Stem;

namespace {

Stem stemOf(const auto& row) { return row.voice ? Stem::voice : Stem::effect; }

}  // namespace

std::string soundPath(std::string_view id) { return "effect/" + std::string(id) + ".mp3"; }

SoundHandle SoundCatalogue::playSound(Effect effect) {
  const std::string path = soundPath(effect.id);
  if (!effect.solo) return nowSound_ = sound_.playSound(path, stemOf(effect));
  // On a solo's first play operator[] inserts a value-initialised handle, and stopSound gets that.
  sound_.stopSound(solos_[path]);
  return nowSound_ = solos_[path] = sound_.playSound(path, stemOf(effect));
}

SoundHandle SoundCatalogue::playSound(Loop loop, engine::Node& owner) {
  return nowSound_ = sound_.loopSound(soundPath(loop.id), owner, stemOf(loop));
}

SoundHandle SoundCatalogue::playSound(Voice line) {
  // Must come first: sayOver overwrites nowSound_, losing the earlier handle.
  stopNowSound();
  return sayOver(line);
}

SoundHandle SoundCatalogue::sayOver(Voice line) {
  return nowSound_ = sound_.playSound(soundPath(line.id), Stem::narration);
}

}  // namespace zq
