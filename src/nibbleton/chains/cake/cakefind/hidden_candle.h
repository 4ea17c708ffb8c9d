#pragma once

#include "nibbleton/chains/cake/cakefind/behind_fruit.h"

namespace nibbleton::cake {

/// A candle behind a fruit. `kind` is its picture, 1 to 3. Once found, it spins through the air into the bar.
class HiddenCandle : public BehindFruit<Prop> {
 public:
  HiddenCandle(FindLayer& layer, Fruit& fruit, int kind);

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  void comeOut() override;

 private:
  int kind_;
};

}  // namespace nibbleton::cake
