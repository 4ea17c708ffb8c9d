/*
 * Runs the sleeve from its idle hint to the moment it flies off. `awaitChild` binds touch and
 * starts `hint`, a touch stops the running actions, and `onTouchEnded` slides the box home and
 * starts the hint again. A long enough pull or the third finished touch leads to `open`, which
 * hands over to the layer's `cookiesTouch`.
 */
#include "nibbleton/chains/cookies/cookiesopen/box.h"

#include "names/cookies.h"
#include "nibbleton/chains/cookies/cookiesopen/lodger.h"
#include "nibbleton/chains/cookies/cookiesopen/open_layer.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {
namespace {

constexpr Vec2 kPush{142.4, 0};
constexpr double kPullToOpen = 110;
constexpr int kTouchesToOpen = 3;

}  // namespace

Box::Box(OpenLayer& layer, Vec2 startPos)
    : Prop(pictures::cookiesopen_box3), layer_(layer), startPos_(startPos) {}

void Box::awaitChild(Lodger& pusher) {
  pusher_ = pusher;
  Tools::setNodeName(*this, "box2");
  bindTouch();
  layer_.guide().standby();
  hint();
}

// The way back is part of the hint, so that a touch ends both and an open box stays open.
void Box::hint() {
  cycle([this] { pusher_->push(); }, effect(fx::boxPushed), moveTo(0.4, startPos_ + kPush), delay(0.5),
        close(), delay(1.2));
}

Action Box::close() { return sequence(effect(fx::boxCloses), moveTo(0.3, startPos_)); }

Claim Box::onTouchBegan(const Touch&) {
  stopAllActions();
  layer_.guide().stopStandby();
  playEffect(fx::tap);
  return Claim::swallow;
}

Follow Box::onTouchMoved(const Touch& touch) {
  shift({touch.delta().x, 0});
  const double pull = touch.travel().x;
  // The sign of the pull picks the side: -110 opens to the left, 110 to the right.
  if (std::abs(pull) >= kPullToOpen) open(pull < 0 ? Side::left : Side::right);
  return Follow::keep;
}

void Box::onTouchEnded(const Touch&) {
  if (++touches_ == kTouchesToOpen) return open(Side::right);
  layer_.guide().standby();
  // A nudge of 42.72 to the right (142.4 * 0.3) starts from wherever the finger left the box.
  // `close` then moves to an absolute place, so drags never add up to a lasting offset.
  line(moveBy(0.15, kPush * 0.3), close(), delay(1.2), [this] { hint(); });
}

void Box::open(Side side) {
  open_ = true;
  unbindTouch();
  line(effect(fx::boxAway), eased(Ease::sineOut, moveTo(0.5, offScreen(*this, side))), hide(), delay(0.3),
       say(voice::fourCookies));
  layer_.cookiesTouch();
}

}  // namespace nibbleton::cookies
