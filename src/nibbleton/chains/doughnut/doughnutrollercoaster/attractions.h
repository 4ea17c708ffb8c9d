#pragma once

#include "nibbleton/chains/doughnut/doughnutrollercoaster/props.h"

namespace nibbleton::doughnut {

class Dashboard;
class RideSounds;
class Train;

/// All that the front car can run into. Each thing answers once.
class Attractions {
 public:
  Attractions(Node& map, Train& train, RideSounds& sounds, Dashboard& dashboard);

  /// Deals with at most one thing of each kind, and puts out the next bead. Call it every tick.
  void meetTrain();

 private:
  void meetSpeedBall();
  void meetBead();
  void meetBalloon();
  void supplyBead();

  Node& map_;
  Train& train_;
  RideSounds& sounds_;
  Dashboard& dashboard_;
  // What has not been met yet.
  std::array<Ref<SpeedBall>, 2> speedBalls_;
  std::vector<Ref<Bead>> sugars_;
  std::vector<Ref<Cloud>> clouds_;
  std::vector<Ref<Fountain>> fireworks_;
  std::vector<Ref<Balloon>> balloons_;
  int sugarIndex_ = 0;
};

}  // namespace nibbleton::doughnut
