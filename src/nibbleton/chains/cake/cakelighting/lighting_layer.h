#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

class BirthdayCake;

/// "cakelighting": the child plants and lights five candles, cranks a music box while the cake makes its
/// wish, and has a cloud blow the candles out. Each beat below starts when the one before it ends.
class LightingLayer : public StepLayer {
 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void plantCandles();
  void lightCandles();
  void makeAWish();
  void loadRomanticBg();
  void blowCandlesOut();
  void celebrate();
  void loadBalloon();

  Ref<BirthdayCake> cake_;
  Ref<Node> romanticBg_;
  Ref<Node> romanticPt_;
};

}  // namespace nibbleton::cake
