#pragma once

#include "names/icecream.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::icecream {

/// The fridge. It drops in, and a swipe to the left opens its door.
class Refrigerator : public Prop {
 public:
  /// `guide` runs from the landing to the first hint of a swipe. `onOpen` comes with the door's last frame.
  Refrigerator(IdleGuide& guide, Callback onOpen)
      : Prop(pictures::open_refrigerator_refrigerator), guide_(guide), onOpen_(std::move(onOpen)) {}

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  Claim onTouchBegan(const Touch&) override { return Claim::swallow; }
  Follow onTouchMoved(const Touch& touch) override;

 private:
  void loadShadow();
  void openLid();
  void showLid(int frame);

  IdleGuide& guide_;
  Callback onOpen_;
  Ref<Sprite> lid_;
};

}  // namespace nibbleton::icecream
