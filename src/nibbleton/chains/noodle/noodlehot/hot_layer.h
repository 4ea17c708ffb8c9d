#pragma once

#include "nibbleton/toolkit/step.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {

class ClampedNoodle;
class CurlingIron;
class Customer;

/// "noodlehot": five straight noodles jump into the curling iron in turn, and the child pulls each one down
/// through it.
class HotLayer : public StepLayer {
 public:
  CurlingIron& iron() const { return *iron_; }
  Effect nextLaugh() { return laughs_.next(random()); }

  // What the customers report.

  void arrived();
  void landedInIron(Customer& noodle);
  void ironIsFree();
  void countGone(Customer& noodle);

 protected:
  void onRender() override;

 private:
  void loadNoodle();
  void curled(Customer& noodle, Vec2 position);
  void wiggle();

  Ref<CurlingIron> iron_;
  Ref<ClampedNoodle> clamped_;
  Ref<Customer> nextNoodle_;  // Empty once it is in the iron.
  IdleGuide guide_{*this, {.prompt = [this] { wiggle(); }}};
  SoundBag laughs_{fx::laugh};
  bool anyArrived_ = false;
  int newNum_ = 0;
  int curledNum_ = 0;
  Countdown gone_;
};

}  // namespace nibbleton::noodle
