#pragma once

#include "nibbleton/characters/cake_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

class HiddenCandle;

/// "cakefind": five candles and two marshmallows hide behind eight fruits. Each candle that the child finds
/// flies into the bar, beside which the cake watches and claps.
class FindLayer : public StepLayer {
 public:
  /// Until the cake has walked in, only the fruits answer.
  bool isCanTouch() const { return isCanTouch_; }

  /// A candle sets off. Gives the point on the screen that it is to fly to.
  Vec2 reserveSlot();
  /// It has arrived.
  void showCandleWithId(int kind);
  /// Says what a marshmallow is, the first time.
  void explainMarshmallow();

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void loadHidingPlaces();
  void loadCake();
  void walkIn();
  void pulseCandle();
  void happyAct();
  void closeIris();

  Ref<SlidingTray> ui_;
  Ref<CakeBase> cake_;
  std::vector<Ref<HiddenCandle>> candles_;
  int candleIndex_ = 0;
  int hasShowCandleNum_ = 0;
  bool isCanTouch_ = false;
  bool isFirstMarshmallow_ = true;
  ActionHandle clapping_;
  HeldSound walkSound_{*this};
  IdleGuide guide_{*this, {.again = 2, .prompt = [this] { pulseCandle(); }}};
};

}  // namespace nibbleton::cake
