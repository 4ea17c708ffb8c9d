#pragma once

#include "framework/sound_catalogue.h"

namespace nibbleton {

/// The background music of each chain and of the intro. The values number the files and are not food ids.
enum class Tune {
  jelly = 1,
  cake,
  cookies,
  lollipop,
  doughnut,
  bread,
  noodle,
  pizza,
  icecream,
  hamburg,
  intro
};

/// The package's player and its two catalogues. Nodes use them through `Audible`.
struct Sounds {
  explicit Sounds(engine::Audio& audio) : sound(audio), soundEffect(audio), soundVoice(audio) {}

  void playChainMusic(Tune tune);
  void unloadMusics() { sound.unloadMusics(); }

  engine::Audio& sound;
  zq::SoundCatalogue soundEffect;
  zq::SoundCatalogue soundVoice;
};

/// The sounds of the game that `node` is in.
Sounds& soundsOf(const engine::Node& node);

}  // namespace nibbleton
