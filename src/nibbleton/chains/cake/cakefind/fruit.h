#pragma once

#include "nibbleton/chains/cake/cakefind/places.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

/// One of the eight fruits. Three taps finish it, and bring out what hides behind it.
class Fruit : public Prop {
 public:
  explicit Fruit(int id) : id_(id) {}

  const Place& place() const { return kPlaces.at(id_ - 1); }

  /// `hider.jumpOut()` is called at the last tap, if it is still there.
  template <class Hider>
  void conceal(Hider& hider) {
    reveal_ = [hider = Ref(hider)] {
      if (hider) hider->jumpOut();
    };
  }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;

 private:
  void showFrame();
  void changeImage();

  int id_;
  int frameIndex_ = 1;
  Callback reveal_;
};

}  // namespace nibbleton::cake
