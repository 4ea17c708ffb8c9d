#pragma once

#include "nibbleton/characters/doughnut_base.h"

namespace nibbleton::doughnut {

/// A doughnut in a car of the ride.
class Rider : public DoughnutBase {
 public:
  enum class Pose { resting, steady, downhill, braking, speeding, cheering, off };

  explicit Rider(int colorId);

  /// It cheers only while it rides steadily, and takes no pose once it is off.
  void strike(Pose pose);
  /// Jumps down in front of its car. `leapt` runs as it takes off.
  void getOffTheCar(Callback leapt);

 protected:
  void onRender() override;

 private:
  Pose pose_ = Pose::resting;
};

}  // namespace nibbleton::doughnut
