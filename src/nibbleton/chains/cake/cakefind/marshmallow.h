#pragma once

#include "names/cake.h"
#include "nibbleton/chains/cake/cakefind/behind_fruit.h"

namespace nibbleton::cake {

/// A decoy behind a fruit. Once found, it hops down in front of its fruit and runs off the nearer side.
class Marshmallow : public BehindFruit<ArmatureBase> {
 public:
  Marshmallow(FindLayer& layer, Fruit& fruit)
      : BehindFruit(layer, fruit, Def{rig::mianhuatang::file, rig::mianhuatang::moves::mht_hx}) {}

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override { bindTouch(); }
  void comeOut() override;

 private:
  void out();
};

}  // namespace nibbleton::cake
