#pragma once

#include "nibbleton/services/records/doughnut.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

class Carriage;

/// "doughnutchoose": a train of four numbered carriages rolls in, the child seats each doughnut where it
/// wishes, and the train leaves for the ride.
class ChooseLayer : public StepLayer {
 public:
  explicit ChooseLayer(const DoughnutColors& doughnutsInfo) : doughnutsInfo_(doughnutsInfo) {}

  /// A carriage that nobody has wished for yet.
  int drawSeatNumber() { return Tools::drawFrom(random(), seatNumberTable_); }
  /// The frontmost carriage that the doughnut touches, if any.
  Carriage* carriageUnder(const Node& doughnut) const;
  void noteSeated(Passenger passenger);

 protected:
  void onRender() override;

 private:
  void carEnter();
  void carOut();
  void startRolling();
  void stopRolling();
  void loadDoughnut();

  DoughnutColors doughnutsInfo_;
  DoughnutData passengerInfo_;
  std::vector<int> seatNumberTable_{1, 2, 3, 4};
  int seatedNum_ = 0;
  Ref<Node> train_;
  std::vector<Ref<Carriage>> carriages_;
  HeldSound running_{*this};
};

}  // namespace nibbleton::doughnut
