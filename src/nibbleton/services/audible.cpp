/*
 * Plays sounds as actions, as the one sound a node holds, or in shuffled rounds. A HeldSound gets
 * its audio_ from catalogue() on its first start; until then isPlaying() is false and stop, pause
 * and resume do nothing.
 */
#include "nibbleton/services/audible.h"

namespace nibbleton {

engine::Action effect(Effect effect) {
  return engine::withNode([effect](engine::Node& node) { soundsOf(node).soundEffect.playSound(effect); });
}

engine::Action say(Voice line) {
  return engine::withNode([line](engine::Node& node) { soundsOf(node).soundVoice.playSound(line); });
}

HeldSound::~HeldSound() {
  // Nobody is left to resume it.
  if (audio_ != nullptr && audio_->isPaused(sound_)) stop();
}

zq::SoundCatalogue& HeldSound::catalogue() {
  Sounds& sounds = soundsOf(owner_);
  audio_ = &sounds.sound;
  return sounds.soundEffect;
}

void HeldSound::start(Loop loop) {
  if (!isPlaying()) sound_ = catalogue().playSound(loop, owner_);
}

void HeldSound::start(Effect effect, engine::Callback onFinish) {
  if (isPlaying()) return;
  sound_ = catalogue().playSound(effect);
  // Relies on catalogue() having set audio_ in the line before.
  audio_->setFinishCallback(sound_, owner_, std::move(onFinish));
}

void HeldSound::stop() {
  if (isPlaying()) audio_->stopSound(sound_);
}

void HeldSound::pause() {
  if (isPlaying()) audio_->pauseSound(sound_);
}

void HeldSound::resume() {
  if (isPlaying()) audio_->resumeSound(sound_);
}

Effect SoundBag::next(engine::Random& random) {
  // With three variants, calls one to three deal each once and the fourth reshuffles. `variants_`
  // must not be empty, or back() has nothing to return.
  if (left_.empty()) {
    left_.assign(variants_.rows().begin(), variants_.rows().end());
    random.shuffle(left_);
  }
  const Effect dealt = left_.back();
  left_.pop_back();
  return dealt;
}

}  // namespace nibbleton
