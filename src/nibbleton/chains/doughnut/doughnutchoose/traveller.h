#pragma once

#include "nibbleton/characters/doughnut_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

class Carriage;
class ChooseLayer;

/// A creamed doughnut on the platform. It wishes for one carriage and boards no other.
class Traveller : public DoughnutBase {
 public:
  Traveller(ChooseLayer& layer, int number, int colorId);

  /// 0 until it has made its wish.
  int seatNumber() const { return seatNumber_; }

 protected:
  void onRender() override;

 private:
  void arrive();
  void wish();
  void allowDrag();
  void tryToBoard(Drag& drag);
  void aboard(Carriage& carriage);

  ChooseLayer& layer_;
  int number_;
  int seatNumber_ = 0;
  Ref<WishBubble> thinkFrame_;
};

}  // namespace nibbleton::doughnut
