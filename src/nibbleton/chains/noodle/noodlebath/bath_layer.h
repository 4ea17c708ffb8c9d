#pragma once

#include "nibbleton/toolkit/step.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {

class Bather;

/// "noodlebath": five wavy noodles climb to a bowl of warm water. Each takes three taps: one to dive in, one
/// to be dunked straight, and one to leap out.
class BathLayer : public StepLayer {
 public:
  enum class Part { dive, straighten, leapOut };

  Part part() const { return part_; }
  IdleGuide& guide() { return guide_; }
  Effect nextCheer() { return cheers_.next(random()); }

  // What the bathers report.

  void climbing(Bather& noodle);
  void tapped(Bather& noodle);
  void countDive();
  void countSwimmer();
  void settled(Bather& noodle);
  void countStraightened();
  void countGone();

 protected:
  void onRender() override;

 private:
  void loadPool();
  void loadNoodle();
  void walkIn();
  void removeLadder();
  void begin(Part part);
  void standbyAction();
  void breatheOut();

  Part part_ = Part::dive;
  Ref<Node> pool_;  // Slides to the middle with all that is in it.
  Ref<Sprite> ladder_;
  Ref<Sprite> ladderShade_;

  std::vector<Ref<Bather>> noodles_;  // In order of arrival.
  std::vector<Ref<Bather>> untapped_;
  std::vector<Ref<Bather>> inWater_;
  std::vector<Ref<Bather>> dueBubbles_;
  Ref<Bather> nextNoodle_;
  Ref<Bather> onLadder_;
  Ref<Bather> waving_;

  IdleGuide guide_{*this, {.wait = 3, .prompt = [this] { standbyAction(); }}};
  ActionHandle bubbles_;
  SoundBag laughs_{fx::laugh};
  SoundBag cheers_{fx::whoop};
  std::size_t sentIn_ = 0;
  int jumpInNum_ = 0;
  int swimNum_ = 0;
  int straightenNum_ = 0;
  Countdown gone_;
};

}  // namespace nibbleton::noodle
