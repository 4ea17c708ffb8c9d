/*
 * Shows a noodle that turns from straight to curly as it is pulled down. Two copies share one
 * position and move alike, but each is seen only through its own fixed band of the screen, curly
 * below and straight above. Pulling lowers both, so more of the noodle comes into the curly band.
 * When it is low enough, autoDown finishes the drop, reports the position and removes the group.
 */
#include "nibbleton/chains/noodle/noodlehot/clamped_noodle.h"

#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodlehot/customer.h"
#include "sounds/noodle.h"

namespace nibbleton::noodle {

using namespace rig::mt_j_dh;
namespace {

// The closed front jaw hides the gap between the two looks.
constexpr double kCurlyBelow = 292, kStraightAbove = 316;
/// With its top this low, the next move curls it.
constexpr double kPulledThrough = 365;
constexpr double kStretchPerPixel = 0.0004, kLastDrop = 80;

constexpr Vec2 kFinger{497.0, 407.1};
constexpr int kFingerZ = 300;

}  // namespace

void ClampedNoodle::onRender() {
  Group::onRender();
  copies_ = {loadCopy(0, kCurlyBelow, false), loadCopy(kStraightAbove, screen().height, true)};
  // Only one copy takes the touches, but the handlers change both, or the two looks would no
  // longer line up.
  upper().bindTouch({.began = [this](const Touch& touch) { return grab(touch); },
                     .moved = [this](const Touch& touch) { return pull(touch); },
                     .ended = [this](const Touch&) { letGo(); }});
  definition_.guide.standby();
  plan(0.5, [this] {
    // A child who has already taken hold has stopped the guide, and then the swipe is not shown.
    if (!definition_.guide.isWaiting()) return;
    definition_.guide.show(
        Swipe{.from = screen().at(kFinger), .by = {0, -200}, .hold = 0.5, .pause = 0.5, .z = kFingerZ});
  });
}

NoodleBase& ClampedNoodle::loadCopy(double bottom, double top, bool straight) {
  auto& band = add<ClippingNode>();
  // The stencil belongs to the band, not to the copy, so it stays put while the copy slides behind
  // it.
  band.addStencil<ColorLayer>(kWhite, Size{screen().width, top - bottom}).setPosition({0, bottom});
  auto& copy = band.add<NoodleBase>(NoodleBase::Def{.animName = moves::jmt_hx1, .straight = straight});
  copy.setAnchor(Customer::kTopCentre).setScale(Customer::kScale).setPosition(definition_.top);
  copy.hideBone(bones::jmt_yz);
  return copy;
}

void ClampedNoodle::wiggle() {
  playEffect(fx::hi);
  for (const Ref<NoodleBase>& copy : copies_) {
    copy->play(moves::jmt_dzh, [this, copy] {
      copy->play(moves::jmt_hx1);
      definition_.guide.standby();
    });
  }
}

Claim ClampedNoodle::grab(const Touch& touch) {
  // The exchange empties the callback, so it runs on the first grab only.
  if (const Callback first = std::exchange(definition_.onFirstTouch, {})) first();
  lowestY_ = touch.position.y;
  definition_.guide.stopStandby();
  for (const Ref<NoodleBase>& copy : copies_) copy->play(moves::jmt_yt);
  return Claim::swallow;
}

Follow ClampedNoodle::pull(const Touch& touch) {
  // The limit is reached in one move and noticed in the next, which starts the last drop.
  if (upper().y() <= kPulledThrough) {
    autoDown();
    return Follow::stop;
  }
  // Only a new lowest point pulls. From 400 down to 380 the noodle sinks 20; back up at 390
  // nothing happens; at 370 it sinks 10 more.
  if (touch.position.y >= lowestY_) return Follow::keep;
  const double top = std::max(upper().y() + touch.position.y - lowestY_, kPulledThrough);
  lowestY_ = touch.position.y;
  // Measured over the whole drag, not this move: 200 down gives a height scale of 1 + 0.08 = 1.08.
  const double stretch = 1 - kStretchPerPixel * touch.travel().y;
  for (const Ref<NoodleBase>& copy : copies_) copy->setScale({Customer::kScale, stretch}).setY(top);
  return Follow::keep;
}

void ClampedNoodle::letGo() {
  for (const Ref<NoodleBase>& copy : copies_) {
    copy->play(moves::jmt_hx1);
    // The stretch is undone but the height is kept, so the next grab pulls on from here.
    copy->setScale(Customer::kScale);
  }
  definition_.guide.standby();
}

void ClampedNoodle::autoDown() {
  constexpr Seconds kTime = 0.2;
  // Ends the dragging, so no finger can stretch or shift the copies during the last drop.
  upper().unbindTouch();
  for (const Ref<NoodleBase>& copy : copies_)
    copy->run(together(scaleTo(kTime, Customer::kScale), moveBy(kTime, {0, -kLastDrop})));
  // Waits just as long as the drop, so onCurled gets the final position. It must run before
  // removeSelf, which takes the copies away with the group.
  line(
      delay(kTime), [this] { definition_.onCurled(upper().position()); }, removeSelf());
}

}  // namespace nibbleton::noodle
