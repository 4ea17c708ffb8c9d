#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::lollipop {

class Jar;
class Jumper;

/// "lollipopopen": the child opens a sweet jar, and each knock on it sends one of six lollipops leaping out.
class OpenLayer : public StepLayer {
 public:
  IdleGuide& guide() { return guide_; }

  /// Releases the next lollipop, if one is left.
  void jump();
  /// Only one cheer sounds at a time.
  void cheer();
  /// Only one lollipop greets at a time, laughing; while it does, the others only go on.
  void greet(const OneAtATime::Act& act, Callback then);
  void countGone();

 protected:
  void onRender() override;

 private:
  void fillJar();
  void showWhereToTap();

  Ref<Jar> jar_;
  std::vector<Ref<Jumper>> waiting_;  // The next to jump is the last.
  IdleGuide guide_{*this, {.prompt = [this] { showWhereToTap(); }}};
  HeldSound cheer_{*this};
  HeldSound laugh_{*this};
  OneAtATime hellos_;
  Countdown gone_;
};

}  // namespace nibbleton::lollipop
