#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/mp3_length.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr Seconds kMissingLength = 1;
constexpr Seconds kMusicLingers = 1.1;
constexpr Seconds kMusicFades = 0.6;
constexpr Seconds kRoundingError = 1e-9;

std::string idOf(const std::string& path) { return Path(path).stem(); }

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {}
Audio::~Audio() = default;

void Audio::setDevice(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }

void Audio::setSuspended(bool suspended) {
  suspended_ = suspended;
  if (!device_) return;
  for (const auto& [handle, sound] : sounds_) device_->setPaused(handle, suspended || sound.pausedAt);
  device_->setMusicPaused(suspended);
}

void Audio::tick() {
  endSounds();
  fadeMusic();
}

const Audio::File& Audio::fileOf(const std::string& path) {
  if (filesSearchPaths_ != engine_.files().searchPaths()) {
    filesSearchPaths_ = engine_.files().searchPaths();
    files_.clear();
  }
  const auto [entry, isNew] = files_.try_emplace(path, File{.length = kMissingLength});
  if (isNew) {
    const auto found = engine_.files().find(path);
    if (const auto length = found ? mp3Length(*found) : std::nullopt) {
      entry->second = {.found = found, .length = *length};
    } else {
      engine_.journal().error((found ? "unreadable sound " : "missing sound ") + path);
    }
  }
  return entry->second;
}

SoundHandle Audio::playSound(const std::string& path) { return start(path, nullptr); }
SoundHandle Audio::loopSound(const std::string& path, Node& owner) { return start(path, &owner); }

SoundHandle Audio::start(const std::string& path, Node* loopOwner) {
  const File& file = fileOf(path);
  const SoundHandle handle{++started_};
  const bool loops = loopOwner != nullptr;
  sounds_[handle] = {
      .id = idOf(path), .loops = loops, .endsAt = engine_.now() + file.length, .owner = loopOwner};
  if (device_ && file.found) {
    device_->play(handle, *file.found, loops);
    if (suspended_) device_->setPaused(handle, true);
  }
  engine_.journal().note(loops ? "loop" : "sound", idOf(path));
  return handle;
}

void Audio::stopSound(SoundHandle sound) {
  const auto stopped = sounds_.extract(sound);
  if (!stopped) return;
  if (device_) device_->stop(sound);
  engine_.journal().note("stop", stopped.mapped().id);
}

void Audio::setPaused(SoundHandle handle, bool paused) {
  if (!isPlaying(handle) || isPaused(handle) == paused) return;
  Sound& sound = sounds_.at(handle);
  if (paused) {
    sound.pausedAt = engine_.now();
  } else {
    sound.endsAt += engine_.now() - *sound.pausedAt;
    sound.pausedAt.reset();
  }
  if (device_) device_->setPaused(handle, paused || suspended_);
}

void Audio::setFinishCallback(SoundHandle handle, Node& owner, std::function<void()> call) {
  const auto found = sounds_.find(handle);
  if (found == sounds_.end() || found->second.loops) return;
  found->second.owner = owner;
  found->second.onFinish = std::move(call);
}

bool Audio::isPlaying(SoundHandle sound) const { return sounds_.contains(sound); }
bool Audio::isPaused(SoundHandle sound) const { return isPlaying(sound) && sounds_.at(sound).pausedAt; }

std::vector<std::string> Audio::loopsSounding() const {
  std::vector<std::string> ids;
  for (const auto& [handle, sound] : sounds_) {
    if (sound.loops) ids.push_back(sound.id);
  }
  return ids;
}

void Audio::endSounds() {
  // A callback may start or stop any sound, so each turn looks for its successor afresh.
  SoundHandle handle = SoundHandle::none;
  for (auto next = sounds_.begin(); next != sounds_.end(); next = sounds_.upper_bound(handle)) {
    handle = next->first;
    const Sound& sound = next->second;
    if (sound.loops) {
      if (!sound.owner) stopSound(handle);
    } else if (!sound.pausedAt && engine_.now() + kRoundingError >= sound.endsAt) {
      const Sound ended = std::move(sounds_.extract(next).mapped());
      if (ended.owner && ended.onFinish) engine_.guard(ended.onFinish);
    }
  }
}

void Audio::playMusic(const std::string& path) {
  engine_.journal().note("music", idOf(path));
  if (music_ && music_->path == path) {
    music_->unloadedAt.reset();
    return;
  }
  stopMusic();
  const File& file = fileOf(path);
  music_ = {.path = path};
  if (device_ && file.found) {
    device_->setMusicVolume(1);
    device_->playMusic(*file.found);
    device_->setMusicPaused(suspended_);
  }
}

void Audio::stopMusic() {
  if (device_ && music_) device_->stopMusic();
  music_.reset();
}

void Audio::unloadMusics() {
  if (music_ && !music_->unloadedAt) music_->unloadedAt = engine_.now();
}

std::optional<std::string> Audio::music() const {
  return music_ ? std::optional(music_->path) : std::nullopt;
}

void Audio::fadeMusic() {
  if (!music_) return;
  const bool leaving = music_->unloadedAt && engine_.now() - *music_->unloadedAt > kMusicLingers;
  const double volume = std::clamp(music_->volume + (leaving ? -kTick : kTick) / kMusicFades, 0.0, 1.0);
  if (device_ && volume != music_->volume) device_->setMusicVolume(static_cast<float>(volume));
  music_->volume = volume;
  if (volume == 0) stopMusic();
}

void Audio::stopAllSounds() {
  while (!sounds_.empty()) stopSound(sounds_.begin()->first);
}

void Audio::stopAll() {
  stopAllSounds();
  stopMusic();
}

void Audio::uncacheAll() {
  files_.clear();
  if (device_) device_->uncache();
}

}  // namespace engine
