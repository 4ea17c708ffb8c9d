/*
 * Binds the parent lid's touches to `pull` and `letGo`. An upward move shifts the lid, and its
 * height above `rest_` then decides between reporting the lift and `fly`. A release sends it back
 * to `rest_`.
 */
#include "nibbleton/toolkit/pull_off.h"

#include "nibbleton/toolkit/motions.h"

namespace nibbleton {
namespace {

void call(const Callback& hook) {
  if (hook) hook();
}

}  // namespace

void PullOff::onRender() {
  Group::onRender();
  rest_ = definition_.rest.value_or(lid().position());
  const Ref<PullOff> self = *this;
  lid().bindTouch({.moved = [self](const Touch& touch) { return self ? self->pull(touch) : Follow::stop; },
                   .ended =
                       [self](const Touch&) {
                         if (self) self->letGo();
                       }});
}

Follow PullOff::pull(const Touch& touch) {
  Node& lid = this->lid();
  // Downward moves don't count, so the lid never follows the finger back down.
  const bool pulls =
      touch.delta().y > 0 &&
      (lid.isTouchOpaque(touch.position) || (definition_.takesPrevious && lid.isTouchOpaque(touch.previous)));
  if (!pulls && !definition_.checksEveryMove) return Follow::keep;
  if (pulls) {
    if (definition_.container) definition_.container->stopAllActions();
    lid.shift({0, touch.delta().y});
  }
  const double lift = lid.y() - rest_.y;
  if (lift >= definition_.understood) call(definition_.onUnderstood);
  // With `free` at 24, a lift of exactly 24 flies if `freeAtLimit` is set; otherwise it takes more
  // than 24.
  if (definition_.freeAtLimit ? lift >= definition_.free : lift > definition_.free) {
    fly();
    return Follow::keep;
  }
  if (definition_.onLift) definition_.onLift(lift);
  return Follow::keep;
}

void PullOff::letGo() {
  const Ref<PullOff> self = *this;
  // `onLetGo` is called at once, `onBack` after the 0.02 s return.
  lid().line(moveTo(0.02, rest_), [self] {
    if (self) call(self->definition_.onBack);
  });
  call(definition_.onLetGo);
}

void PullOff::fly() {
  Node& lid = this->lid();
  // Unbound before the flight, so that lifting the finger cannot start `letGo` and pull the lid
  // back.
  lid.unbindTouch();
  call(definition_.onFree);
  const Seconds time = definition_.flight;
  lid.line(
      together(moveBy(time, {0, definition_.flightHeight}), rotateBy(time, 360)),
      [self = Ref<PullOff>(*this)] {
        if (self) call(self->definition_.onGone);
      },
      removeSelf());
}

}  // namespace nibbleton
