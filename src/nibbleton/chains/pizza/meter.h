#pragma once

#include "names/pizza.h"
#include "nibbleton/toolkit/step.h"

namespace engine {
class ProgressBar;
}

namespace nibbleton::pizza {

/// The upright progress bar at the left, with sparks on its level.
class Meter : public Prop {
 public:
  static constexpr int kZ = 100;

  Meter() : Prop(pictures::cut_progressbar_1) {}

  /// As shown, which lags behind `runTo`.
  double percentage() const;
  void runTo(double percentage, Seconds time);

 protected:
  void onRender() override;

 private:
  Ref<ProgressBar> fill_;
  Ref<Node> sparks_;
};

}  // namespace nibbleton::pizza
