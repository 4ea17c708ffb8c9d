#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "nibbleton/services/sounds.h"
#include "sounds/common.h"

namespace nibbleton {

using engine::SoundHandle;
using zq::Effect;
using zq::Loop;
using zq::Variants;
using zq::Voice;

/// Gives a node the package's sounds. The rows come from "sounds/<food>.h" (docs/sounds.md).
template <class Base>
class Audible : public Base {
 public:
  using Base::Base;

  Sounds& sounds() const { return soundsOf(*this); }

  SoundHandle playEffect(Effect effect) const { return sounds().soundEffect.playSound(effect); }
  /// Until it is stopped or this node is removed.
  SoundHandle playLoop(Loop loop) { return sounds().soundEffect.playSound(loop, *this); }
  /// Cuts the line in progress.
  SoundHandle playVoice(Voice line) const { return sounds().soundVoice.playSound(line); }
  void stopSound(SoundHandle sound) const { sounds().sound.stopSound(sound); }

  /// One of the variants at random: `playEffect(anyOf(fx::giggle))`.
  template <class Row>
  Row anyOf(Variants<Row> variants) const {
    return this->random().pick(variants.rows());
  }

  template <class Row>
  engine::Seconds soundDuration(Row row) const {
    return sounds().sound.duration(zq::soundPath(row.id));
  }
};

/// The action words. They take no time: follow them with `delay(soundDuration(row))` to wait for the end.
engine::Action effect(Effect effect);
engine::Action say(Voice line);

/// The one sound that a node keeps hold of, as a member: `HeldSound footsteps_{*this};`.
/// A loop ends with the node; an effect plays to its end.
class HeldSound {
 public:
  explicit HeldSound(engine::Node& owner) : owner_(owner) {}
  HeldSound(const HeldSound&) = delete;
  ~HeldSound();

  /// Does nothing while the held sound plays, so it can be called on every move of a finger.
  void start(Loop loop);
  /// The same. `onFinish` runs if the effect plays to its end while the node is there.
  void start(Effect effect, engine::Callback onFinish = {});
  /// Cuts the held sound short for `row`.
  template <class Row>
  void restart(Row row) {
    stop();
    start(row);
  }

  void stop();
  void pause();
  void resume();
  /// A paused sound counts.
  bool isPlaying() const { return audio_ != nullptr && audio_->isPlaying(sound_); }

 private:
  zq::SoundCatalogue& catalogue();

  engine::Node& owner_;
  engine::Audio* audio_ = nullptr;
  SoundHandle sound_ = SoundHandle::none;
};

/// Deals variants in shuffled rounds: none comes again before all have been heard.
/// `SoundBag cheers_{fx::cheer};` and then `playEffect(cheers_.next(random()))`.
class SoundBag {
 public:
  explicit SoundBag(Variants<Effect> variants) : variants_(variants) {}

  Effect next(engine::Random& random);

 private:
  Variants<Effect> variants_;
  std::vector<Effect> left_;
};

}  // namespace nibbleton
