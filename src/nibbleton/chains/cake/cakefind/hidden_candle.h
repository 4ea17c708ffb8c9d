#pragma once

#include "nibbleton/chains/cake/cakefind/fruit.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

class FindLayer;

/// A candle behind a fruit. `kind` is its picture, 1 to 3.
class HiddenCandle : public Prop {
 public:
  HiddenCandle(FindLayer& layer, Fruit& fruit, int kind);

  /// Spins through the air into the bar. Only the first call counts.
  void jumpOut();

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  Claim onTouchBegan(const Touch& touch) override;

 private:
  FindLayer& layer_;
  Ref<Fruit> fruit_;
  int kind_;
  bool found_ = false;
};

}  // namespace nibbleton::cake
