#pragma once

#include "framework/app.h"
#include "framework/sound_catalogue.h"
#include "sounds/shell.h"

namespace shell {

/// The sounds of the course page, the curtains and the interludes.
class SoundMain : public zq::SoundCatalogue {
 public:
  explicit SoundMain(zq::App& app) : SoundCatalogue(app.engine().audio()), app_(app) {}

  using SoundCatalogue::playSound;
  /// Voices and effects share this catalogue, so a line must not cut the last sound short.
  engine::SoundHandle playSound(zq::Voice line) { return sayOver(line); }

  /// As the host knows it, or else `fallback`.
  engine::Seconds getVoiceTime(zq::Voice line, engine::Seconds fallback = 2) const {
    return app_.host().soundDuration(zq::soundPath(line.id), fallback);
  }

  void playMusicBackground() { app_.engine().audio().playMusic("music/bgm0103.mp3"); }

 private:
  zq::App& app_;
};

/// The shell's three catalogues. A package's own never replace them.
struct ShellSounds {
  explicit ShellSounds(zq::App& app)
      : soundMain(app), soundEffect(app.engine().audio()), soundVoice(app.engine().audio()) {}

  SoundMain soundMain;
  zq::SoundCatalogue soundEffect;
  zq::SoundCatalogue soundVoice;
};

}  // namespace shell
