#pragma once

#include "nibbleton/chains/cake/cakefind/fruit.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

class FindLayer;

/// A decoy behind a fruit.
class Marshmallow : public ArmatureBase {
 public:
  Marshmallow(FindLayer& layer, Fruit& fruit)
      : ArmatureBase({"bone/cake/mianhuatang", "mht_hx"}), layer_(layer), fruit_(fruit) {}

  /// Hops down in front of its fruit and runs off the nearer side. Only the first call counts.
  void jumpOut();

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override { bindTouch(); }
  Claim onTouchBegan(const Touch& touch) override;

 private:
  void out();

  FindLayer& layer_;
  Ref<Fruit> fruit_;
  bool found_ = false;
};

}  // namespace nibbleton::cake
