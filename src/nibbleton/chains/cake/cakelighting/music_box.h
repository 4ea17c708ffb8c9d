#pragma once

#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// Plays the birthday song, and makes the cake wish, for as long as a finger moves on its handle. When the
/// cranking adds up to the song it calls `onDone` and slides out.
class MusicBox : public SlidingTray {
 public:
  /// From `onDone` until it has gone.
  static constexpr Seconds kExitTime = 0.9;

  MusicBox(const Screen& screen, BirthdayCake& cake, Callback onDone);

  Sprite& handle() const { return *handle_; }

 protected:
  void onRender() override;
  void onDestructor() override;

 private:
  void loadHandle();
  void arrive();
  void swingHandle();
  void closeGuide();
  void crank(const Touch& touch);
  void startPlaying();
  void stopPlaying();
  void finish();

  Ref<BirthdayCake> cake_;
  Callback onDone_;
  Ref<Sprite> body_, handle_, arrow_;
  Ref<ParticleSystem> notes_;
  Seconds wishDuration_ = 0;
  ActionHandle timer_, watchdog_, swing_;
  HeldSound happySong_{*this}, crankSound_{*this}, swingSound_{*this};
  IdleGuide guide_{*this, {.again = 4.4, .prompt = [this] { swingHandle(); }}};
};

}  // namespace nibbleton::cake
