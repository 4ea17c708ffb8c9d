#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::noodle {

/// The strip that seals the bag. A drag to the right, anywhere on the bag, peels it further; once it is off
/// it falls away and removes itself.
///
/// It is two pictures behind a window whose left edge is the tear: the strip lies still, so that less and
/// less of it shows, and the flap slides out of the tear.
class TearStrip : public Group {
 public:
  static constexpr double kLength = 320;

  TearStrip(IdleGuide& guide, Callback onGone) : guide_(guide), onGone_(std::move(onGone)) {}

  /// From 0 to `kLength`.
  double torn() const { return sum_; }

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch& touch) override;
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void tearOff();

  IdleGuide& guide_;
  Callback onGone_;
  Ref<ClippingNode> window_;
  Ref<Sprite> strip_;
  Ref<Sprite> flap_;
  HeldSound tearing_{*this};
  double sum_ = 0;
  double furthestX_ = 0;
};

}  // namespace nibbleton::noodle
