#pragma once

#include "nibbleton/services/records/doughnut.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

class Bottle;
class Catcher;

/// "doughnutsugar": the four doughnuts walk into the sugar tent, and the child shakes beads over them.
class SugarLayer : public StepLayer {
 public:
  explicit SugarLayer(const DoughnutData& doughnutInfo) : doughnutInfo_(doughnutInfo) {}

  /// The first doughnut that beads poured there would reach, if any.
  Catcher* doughnutUnder(const Node& pourRect) const;
  void stopFilling();

  void countArrived();
  void countFull();
  void noteGone(Catcher& doughnut);

 protected:
  void onRender() override;

 private:
  DoughnutData doughnutInfo_;
  std::vector<Ref<Catcher>> doughnuts_;
  Ref<Bottle> bottle_;
  int arrivedNum_ = 0;
  int fullNum_ = 0;
};

}  // namespace nibbleton::doughnut
