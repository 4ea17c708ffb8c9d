#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::pizza {

class Box;

/// "pizzaopen": the child lifts the lid off a box, cuts the pizza in six and taps each slice awake.
class OpenLayer : public StepLayer {
 public:
  /// Those still in the box.
  const std::vector<Ref<Sprite>>& slices() const { return slices_; }

  /// Only one pizza waves at a time.
  OneAtATime& hellos() { return hellos_; }
  void countGone();

 protected:
  void onRender() override;

 private:
  void loadPizza();
  void loadLine(int lineId);
  void split(int lineId);
  void offerSlices();
  void wake(Sprite& slice, int id);
  void showRing();

  Ref<Box> box_;
  Ref<Node> pizza_;
  std::vector<Ref<Sprite>> slices_;
  Ref<Sprite> lastRinged_;
  IdleGuide guide_{*this, {.wait = 1, .again = 2.2, .prompt = [this] { showRing(); }}};
  OneAtATime hellos_;
  Countdown gone_;
};

}  // namespace nibbleton::pizza
