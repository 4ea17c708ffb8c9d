#pragma once

#include "names/icecream.h"
#include "nibbleton/chains/icecream/parlour.h"

namespace nibbleton::icecream {

class OpenLayer;

/// An ice cream in the fridge. Wherever it is let go, it jumps down and leaves.
class Sleeper : public IcecreamBase {
 public:
  Sleeper(OpenLayer& layer, int id)
      : IcecreamBase({.animName = rig::bjl_guge::moves::bjl_hx1, .id = id}), layer_(layer) {}

  void allowDrag();
  void showHand(bool shown);
  /// Waves, unless it has been taken out.
  void sayHello();

 protected:
  void onRender() override;

 private:
  void jumpDown(Drag& drag);
  void out();

  OpenLayer& layer_;
};

}  // namespace nibbleton::icecream
