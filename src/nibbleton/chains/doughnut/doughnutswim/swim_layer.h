#pragma once

#include "nibbleton/services/records/doughnut.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

class Diver;
class Pool;

/// "doughnutswim": the child drags four hanging doughnuts, one at a time, into pools of coloured cream, and
/// taps them out again.
class SwimLayer : public StepLayer {
 public:
  /// The narration and the finger, when the first doughnut first hangs.
  void introduce();
  void endDragGuide() { finger_.remove(); }
  void openGuideTimer();

  /// The empty pool that a doughnut held at `point` would dive into, if any.
  Pool* freePoolAt(Vec2 point) const;

  void noteDipped(int colorId);
  void noteSurfaced(Diver& doughnut);
  void noteLeaving(Diver& doughnut);
  void countGone();

 protected:
  void onRender() override;

 private:
  void loadDoughnut();
  void randomOneSayHello();

  std::vector<Ref<Pool>> pools_;
  std::vector<Ref<Diver>> doughnutsInThePond_;
  Ref<Diver> lastDoughnut_;
  DoughnutColors doughnutsInfo_;
  Ref<GuideFinger> finger_;
  IdleGuide pondGuide_{*this, {.wait = 3, .again = 3, .prompt = [this] { randomOneSayHello(); }}};
  bool introduced_ = false;
  int dippedNum_ = 0;
  Countdown gone_;
};

}  // namespace nibbleton::doughnut
