#pragma once

#include "nibbleton/chains/doughnut/doughnutrollercoaster/attractions.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/track.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/train.h"

namespace nibbleton::doughnut {

/// "doughnutrollercoaster": the child drives the train over hills and through a loop, past beads, a cloud,
/// balloons and party poppers, to the pavilion where the riders jump off.
class RideLayer : public StepLayer {
 public:
  explicit RideLayer(const DoughnutData& doughnutsInfo) : doughnutsInfo_(doughnutsInfo) {}

  const Track& track() const { return *track_; }
  Train& train() { return *train_; }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  /// A front or back wheel has come onto a piece of track.
  struct Meeting {
    Car& car;
    Car::Wheel wheel;
    int piece;
  };

  void tick();
  void noteContact(const Contact& contact);
  void foreWheelMeets(Car& car, int piece);
  void backWheelMeets(const Car& car, int piece);
  void endBoostsByPlace();
  void rescueLostTrain();
  void followTrain();
  void finish();
  void doughnutOffTheCar();

  DoughnutData doughnutsInfo_;
  ZPhysics physics_{*this};
  RideSounds sounds_{*this};
  Ref<Node> map_;
  Ref<Dashboard> dashboard_;
  std::optional<Track> track_;
  std::optional<Train> train_;
  std::optional<Attractions> attractions_;
  ActionHandle worldTick_;

  /// Kept until the step is over, since no body may be made or changed inside it.
  std::vector<Meeting> meetings_;
  double furthestX_ = 0;
  Seconds stalledFor_ = 0;
  bool isMapMovedUp_ = false;
};

}  // namespace nibbleton::doughnut
