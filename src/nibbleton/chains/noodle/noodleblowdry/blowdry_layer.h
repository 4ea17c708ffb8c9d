#pragma once

#include "nibbleton/toolkit/step.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {

class HairDryer;
class WetNoodle;

/// "noodleblowdry": the dripping noodles come in, three and then two, and the child dries them.
class BlowdryLayer : public StepLayer {
 public:
  /// Those of the present batch that have not yet walked out of sight, and empty handles for the rest.
  const std::vector<Ref<WetNoodle>>& noodles() const { return noodles_; }
  Effect nextLaugh() { return laughs_.next(random()); }

  void countDry();
  void countGone();

 protected:
  void onRender() override;

 private:
  void walkIn(std::span<const double> places, double way);

  std::vector<Ref<WetNoodle>> noodles_;
  Ref<HairDryer> hairDryer_;
  SoundBag laughs_{fx::laugh};
  int dryNum_ = 0;
  Countdown gone_;
};

}  // namespace nibbleton::noodle
