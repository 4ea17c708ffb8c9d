/*
 * Keeps the books on every sound and on the music by the engine's clock, and passes them on to the
 * device if there is one. Lengths come from the files and not from the device, so sounds end and
 * callbacks fire at the same times without one. Each tick ends what is due, moves the music's fade
 * and the ducking one step on, and sends the volumes that have changed.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/mp3_length.h"
#include "engine/engine.h"

namespace engine {
namespace {

// What a missing or unreadable file counts as, so that its finish callback still comes.
constexpr Seconds kMissingLength = 1;
// How long the music plays on after unloadMusics before it fades, which gives the next scene time
// to ask for the same track.
constexpr Seconds kMusicLingers = 1.1;
constexpr Seconds kMusicFades = 0.6;
// The clock may fall a hair short of a sound's end, which would otherwise cost another tick.
constexpr Seconds kRoundingError = 1e-9;

/// A stem's level and how far it steps down under narration, in decibels. Measured with scripts/check-mix:
/// these keep the narration a median of 28 dB over the rest and every cue 6 dB over the music. The
/// mixer cannot amplify, so the narration stands at full level and the rest is set under it.
struct Level {
  double base;
  double ducked;
};
// In the order of Stem, which gain uses as the index.
constexpr std::array<Level, kStems> kLevels{{
    {.base = 0, .ducked = 0},      // narration
    {.base = -8, .ducked = -11},   // voice
    {.base = -8, .ducked = -11},   // effect
    {.base = -15, .ducked = -10},  // music
}};
static_assert(std::ranges::all_of(kLevels, [](Level level) { return level.base <= 0 && level.ducked <= 0; }));
// Down quickly as a line starts; up again slowly, and only after a pause that is more than one between
// sentences, so that the rest does not swell between the lines of one speech.
constexpr Seconds kDuckFalls = 0.1;
constexpr Seconds kDuckHolds = 0.4;
constexpr Seconds kDuckRises = 0.6;

double fromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

std::string idOf(const std::string& path) { return Path(path).stem(); }

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {}
Audio::~Audio() = default;

void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
  device_ = std::move(device);
  // No gain is negative, so every stem counts as changed and the new device gets all the volumes.
  sent_.fill(-1);
  sendVolumes();
}

void Audio::setSuspended(bool suspended) {
  suspended_ = suspended;
  if (!device_) return;
  // A sound that was paused by itself stays paused when the suspension ends.
  for (const auto& [handle, sound] : sounds_) device_->setPaused(handle, suspended || sound.pausedAt);
  device_->setMusicPaused(suspended);
}

void Audio::tick() {
  // Ended lines go first, so that they no longer hold the other stems down, and the volumes go
  // last, to carry this tick's changes.
  endSounds();
  fadeMusic();
  duck();
  sendVolumes();
}

const Audio::File& Audio::fileOf(const std::string& path) {
  // With other search paths the same name may lead to another file, so everything found so far is
  // dropped.
  if (filesSearchPaths_ != engine_.files().searchPaths()) {
    filesSearchPaths_ = engine_.files().searchPaths();
    files_.clear();
  }
  // Failures are stored as well, so a missing file is reported once and not at each play. The
  // reference returned holds only until the cache is cleared.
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

SoundHandle Audio::playSound(const std::string& path, Stem stem) { return start(path, stem, nullptr); }
SoundHandle Audio::loopSound(const std::string& path, Node& owner, Stem stem) {
  return start(path, stem, &owner);
}

SoundHandle Audio::start(const std::string& path, Stem stem, Node* loopOwner) {
  const File& file = fileOf(path);
  // Numbers only go up, so a handle is not used twice and the map keeps the sounds in starting
  // order.
  const SoundHandle handle{++started_};
  const bool loops = loopOwner != nullptr;
  sounds_[handle] = {.id = idOf(path),
                     .stem = stem,
                     .loops = loops,
                     .endsAt = engine_.now() + file.length,
                     .owner = loopOwner};
  if (device_ && file.found) {
    device_->play(handle, *file.found, loops, stem);
    if (suspended_) device_->setPaused(handle, true);
  }
  engine_.journal().note(loops ? "loop" : "sound", idOf(path));
  return handle;
}

void Audio::stopSound(SoundHandle sound) {
  // Taken out without calling onFinish: a stopped sound does not count as finished. An unknown or
  // ended handle does nothing.
  const auto stopped = sounds_.extract(sound);
  if (!stopped) return;
  if (device_) device_->stop(sound);
  engine_.journal().note("stop", stopped.mapped().id);
}

void Audio::setPaused(SoundHandle handle, bool paused) {
  // A second pause would overwrite the time of the first, and resuming a sound that is not paused
  // would read an empty pausedAt.
  if (!isPlaying(handle) || isPaused(handle) == paused) return;
  Sound& sound = sounds_.at(handle);
  if (paused) {
    sound.pausedAt = engine_.now();
  } else {
    // Moves the end by the length of the pause: a sound due at 10 s, paused at 4 and resumed at 7,
    // now ends at 13.
    sound.endsAt += engine_.now() - *sound.pausedAt;
    sound.pausedAt.reset();
  }
  if (device_) device_->setPaused(handle, paused || suspended_);
}

void Audio::setFinishCallback(SoundHandle handle, Node& owner, std::function<void()> call) {
  const auto found = sounds_.find(handle);
  // A loop has no end to report, and its owner already decides how long it lasts. On a handle that
  // has ended, the callback is dropped uncalled.
  if (found == sounds_.end() || found->second.loops) return;
  found->second.owner = owner;
  found->second.onFinish = std::move(call);
}

bool Audio::isPlaying(SoundHandle sound) const { return sounds_.contains(sound); }
bool Audio::isPaused(SoundHandle sound) const { return isPlaying(sound) && sounds_.at(sound).pausedAt; }

std::vector<std::string> Audio::loopsSounding() const {
  std::vector<std::string> ids;
  for (const auto& [handle, sound] : sounds_) {
    // Paused loops are listed too.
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
      // Taken out before the call, so that the callback finds the sound no longer playing and may
      // start or stop others freely.
      const Sound ended = std::move(sounds_.extract(next).mapped());
      if (ended.owner && ended.onFinish) engine_.guard(ended.onFinish);
    }
  }
}

void Audio::playMusic(const std::string& path) {
  engine_.journal().note("music", idOf(path));
  if (music_ && music_->path == path) {
    // The same track plays on without a break; if it had begun to fade, it rises again from the
    // level it had reached.
    music_->unloadedAt.reset();
    return;
  }
  stopMusic();
  const File& file = fileOf(path);
  music_ = {.path = path};
  // Sent before the track starts, as the stem may still stand at the faded level of the one
  // before.
  sendVolumes();
  if (device_ && file.found) {
    device_->playMusic(*file.found);
    device_->setMusicPaused(suspended_);
  }
}

void Audio::stopMusic() {
  if (device_ && music_) device_->stopMusic();
  music_.reset();
}

void Audio::unloadMusics() {
  // Only notes the time, and repeated calls keep the first one; fadeMusic does the rest.
  if (music_ && !music_->unloadedAt) music_->unloadedAt = engine_.now();
}

std::optional<std::string> Audio::music() const {
  return music_ ? std::optional(music_->path) : std::nullopt;
}

void Audio::fadeMusic() {
  if (!music_) return;
  const bool leaving = music_->unloadedAt && engine_.now() - *music_->unloadedAt > kMusicLingers;
  // A full fade takes 0.6 s, so an unloaded track is gone about 1.7 s after the call. The clamp
  // reaches exactly 0, which the test below relies on.
  music_->volume = std::clamp(music_->volume + (leaving ? -kTick : kTick) / kMusicFades, 0.0, 1.0);
  if (music_->volume == 0) stopMusic();
}

void Audio::duck() {
  const bool speaking = std::ranges::any_of(sounds_, [](const auto& entry) {
    return entry.second.stem == Stem::narration && !entry.second.pausedAt;
  });
  if (speaking) lastSpoken_ = engine_.now();
  // A pause of 0.3 s between two lines keeps the rest down; after 0.4 s it starts to rise. Paused
  // narration counts as silence.
  const bool down = engine_.now() - lastSpoken_ < kDuckHolds;
  ducked_ = std::clamp(ducked_ + (down ? kTick / kDuckFalls : -kTick / kDuckRises), 0.0, 1.0);
}

double Audio::gain(Stem stem) const {
  const Level level = kLevels.at(static_cast<std::size_t>(stem));
  // Smooth at both ends, so that the step has no corner to hear.
  const double eased = ducked_ * ducked_ * (3 - 2 * ducked_);
  // Decibels add up where volumes multiply: a fully ducked effect stands at -8 - 11 = -19 dB, a
  // volume of about 0.11.
  const double volume = fromDecibels(level.base + eased * level.ducked);
  return stem == Stem::music ? volume * (music_ ? music_->volume : 1) : volume;
}

void Audio::sendVolumes() {
  if (!device_) return;
  for (int stem = 0; stem < kStems; ++stem) {
    const auto volume = static_cast<float>(gain(static_cast<Stem>(stem)));
    if (volume == sent_.at(static_cast<std::size_t>(stem))) continue;
    sent_.at(static_cast<std::size_t>(stem)) = volume;
    device_->setVolume(static_cast<Stem>(stem), volume);
  }
}

// Begins again at the front each time, since stopSound removes the entry.
void Audio::stopAllSounds() {
  while (!sounds_.empty()) stopSound(sounds_.begin()->first);
}

void Audio::stopAll() {
  stopAllSounds();
  stopMusic();
}

void Audio::uncacheAll() {
  // Sounds already started hold their own name and end time, so the books stay right without the
  // cache.
  files_.clear();
  if (device_) device_->uncache();
}

}  // namespace engine
