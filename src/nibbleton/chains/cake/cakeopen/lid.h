#pragma once

#include "names/cake.h"
#include "nibbleton/chains/cake/cakeopen/gift_box.h"
#include "nibbleton/chains/cake/cakeopen/peeker.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

class OpenLayer;

/// The box's lid. It follows a finger upward only, stretching the box, until it flies off.
class Lid : public Prop {
 public:
  Lid(OpenLayer& layer, GiftBox& box, Peeker& cake)
      : Prop(pictures::open_box_3), layer_(layer), box_(box), cake_(cake) {}

  bool isOnBox() const { return onBox_; }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void out();

  OpenLayer& layer_;
  Ref<GiftBox> box_;
  Ref<Peeker> cake_;
  bool onBox_ = true;
};

}  // namespace nibbleton::cake
