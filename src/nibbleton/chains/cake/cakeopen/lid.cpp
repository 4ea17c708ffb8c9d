#include "nibbleton/chains/cake/cakeopen/lid.h"

#include "nibbleton/chains/cake/cakeopen/gift_box.h"
#include "nibbleton/chains/cake/cakeopen/open_layer.h"
#include "nibbleton/chains/cake/cakeopen/peeker.h"
#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

constexpr Vec2 kRest{151, 225}, kTakeOff{151, 250};
/// Lifted this far, the child has understood; beyond the other, the lid flies.
constexpr double kUnderstood = 10, kLongestPull = 24;

}  // namespace

void Lid::onRender() {
  Prop::onRender();
  setPosition(kRest);
}

Follow Lid::onTouchMoved(const Touch& touch) {
  if (touch.delta().y > 0 && isTouchOpaque(touch.position)) shift({0, touch.delta().y});
  const double lifted = y() - kRest.y;
  if (lifted >= kUnderstood) layer_.guide().stopStandby();
  lifted > kLongestPull ? out() : box_.stretch(lifted / kLongestPull);
  return Follow::keep;
}

void Lid::onTouchEnded(const Touch&) {
  run(moveTo(0.02, kRest));
  box_.springBack();
}

void Lid::out() {
  onBox_ = false;
  unbindTouch();
  box_.elasticAct();
  playEffect(fx::lidOff);
  setPosition(kTakeOff).line(
      together(moveBy(0.5, {0, 720}), rotateBy(0.5, 360)), [this] { cake_.openTouch(); }, removeSelf());
}

}  // namespace nibbleton::cake
