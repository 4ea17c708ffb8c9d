#include "nibbleton/chains/noodle/noodleopen/tear_strip.h"

#include "framework/app.h"
#include "names/noodle.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {
namespace {

constexpr Rect kTouchArea{220, 40, 520, 460};
constexpr Rect kWindow{284, 55, 512, 720};
constexpr Vec2 kStrip{479.4, 412.3}, kFlap{119.7, 320.1};
constexpr double kFlapAngle = -30;
/// How the flap moves in the window for each pixel torn: along its own slope.
constexpr Vec2 kFlapWay{1, 0.577};
/// The last stretch tears by itself, and the flap then falls.
constexpr double kLastStretch = 65, kFall = 600;
constexpr Seconds kFallTime = 0.7;
/// The flap rises along its slope in a few quick steps while the last stretch tears.
constexpr int kRiseSteps = 5;
/// A fall of 600 leaves the flap's corner over the bottom edge, so it fades as it goes instead of blinking
/// out.
constexpr Seconds kFade = 0.3;

}  // namespace

void TearStrip::onRender() {
  Group::onRender();
  setPosition(screen().at(kTouchArea.origin())).setSize(kTouchArea.size());
  window_ = add<ClippingNode>().setPosition(Vec2{} - kTouchArea.origin());
  window_->addStencil<ColorLayer>(kWhite, kWindow.size()).setPosition(kWindow.origin());
  strip_ = window_->add<Sprite>(pictures::open_1).setPosition(kStrip);
  flap_ = window_->add<Sprite>(pictures::open_1).setPosition(kFlap).setRotation(kFlapAngle);
  Tools::setNodeName(*this, "bag");
  bindTouch();
}

Claim TearStrip::onTouchBegan(const Touch& touch) {
  game().app().host().spriteCppCrashPath("noodleopen_bag_began");
  furthestX_ = touch.position.x;
  guide_.stopStandby();
  tearing_.start(fx::tear);
  return Claim::swallow;
}

Follow TearStrip::onTouchMoved(const Touch& touch) {
  const double sum = std::min(sum_ + touch.position.x - furthestX_, kLength);
  if (sum <= sum_) return Follow::keep;
  const double dx = sum - std::exchange(sum_, sum);
  furthestX_ = touch.position.x;
  window_->shift({dx, 0});
  strip_->shift({-dx, 0});
  flap_->shift(kFlapWay * dx);
  if (sum_ == kLength) tearOff();
  return Follow::keep;
}

void TearStrip::onTouchEnded(const Touch&) {
  game().app().host().spriteCppCrashPath("noodleopen_bag_end");
  tearing_.stop();
  guide_.standby();
}

void TearStrip::tearOff() {
  tearing_.stop();
  unbindTouch();
  strip_->line(moveBy(0.1, {-kLastStretch, 0}), removeSelf());
  flap_->line(moveBy(0.1, {kLastStretch, 0}));
  const Vec2 rise{0, kLastStretch / 6 * kFlapWay.y};
  flap_->line(moveBy(0, rise), repeat(kRiseSteps - 1, sequence(delay(1.0 / 60), moveBy(0, rise))));
  flap_->line(delay(0.1 + kFallTime - kFade), fadeOut(kFade));
  window_->line(moveBy(0.1, {kLastStretch, 0}), moveBy(kFallTime, {0, -kFall}), [this] {
    removeFromParent();
    onGone_();
  });
}

}  // namespace nibbleton::noodle
