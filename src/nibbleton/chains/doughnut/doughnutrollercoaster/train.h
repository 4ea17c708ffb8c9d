#pragma once

#include "nibbleton/chains/doughnut/doughnutrollercoaster/car.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/ride_sounds.h"
#include "nibbleton/services/records/doughnut.h"

namespace nibbleton::doughnut {

/// The four cars, and the rule of their speed: they gather speed while the child presses, run out when the
/// child lets go, and drive themselves in a boost.
class Train {
 public:
  enum class Phase { standing, speedingUp, braking, boost };

  /// Wheel speeds, in radians a second.
  static constexpr int kMaxSpeed = 80;

  Train(Node& map, ZPhysics& physics, RideSounds& sounds, const DoughnutData& seats);

  Phase phase() const { return phase_; }
  int speed() const { return speed_; }
  /// Front to back.
  const std::vector<Ref<Car>>& cars() const { return cars_; }
  Car& front() const { return *cars_.front(); }

  /// Joins the cars, once they have settled on the rail. The train does not drive before.
  void couple();
  /// Call every tick.
  void drive(bool pressed);

  /// Also sets a standing train going.
  void boost(int speed);
  /// Lowers the speed of a boost.
  void easeBoost(int speed);
  void endBoost();
  /// Undoes any braking of a train that is under way.
  void keepFullSpeed();

  void standAt(Vec2 position);
  void pose(Rider::Pose pose);

 private:
  void enter(Phase phase);

  RideSounds& sounds_;
  std::vector<Ref<Car>> cars_;
  Phase phase_ = Phase::standing;
  int speed_ = 0;
  bool coupled_ = false;
};

}  // namespace nibbleton::doughnut
