#pragma once

#include "names/cake.h"
#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// The hand that offers the candles one by one, and their dashed places on the cake, which must stand in its
/// close-up. It leaves when all are planted, and calls `onPlanted`.
class Hand : public Prop {
 public:
  struct Line {
    int id;
    Ref<Sprite> dashes;
  };

  Hand(BirthdayCake& cake, Callback onPlanted)
      : Prop(pictures::insert_hand), cake_(cake), onPlanted_(std::move(onPlanted)) {}

  /// The one on offer or being carried.
  const Ref<Sprite>& candle() const { return candle_; }
  /// The places still free, by rising id.
  const std::vector<Line>& candleLines() const { return candleLines_; }

 protected:
  void onRender() override;

 private:
  void loadCandleLine();
  void loadCandleOnHand();
  void drop(Drag& drag, int candleId);
  void putOnCake(const Line& target, int candleId);
  void takeCandle();
  void pulseCandle();

  Ref<BirthdayCake> cake_;
  Callback onPlanted_;
  std::vector<Line> candleLines_;
  std::vector<int> candleIds_{1, 2, 3, 4, 5};
  Ref<Sprite> candle_;
  IdleGuide guide_{*this, {.again = 2.4, .prompt = [this] { pulseCandle(); }}};
};

}  // namespace nibbleton::cake
