/*
 * Ties the pull on the lid to the other actors: the box stretches with it, the guide falls silent
 * once the child has understood, and the cake can be tapped when the lid has gone. PullOff follows
 * the finger and decides which of these callbacks is due.
 */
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

void Lid::onEnterTransitionFinish() {
  // Lifted by 12 of 24, the lid asks the box for half its stretch.
  add<PullOff>(PullOff::Definition{.rest = kRest,
                                   .understood = kUnderstood,
                                   .free = kLongestPull,
                                   .onLift = [this](double lifted) { box_->stretch(lifted / kLongestPull); },
                                   .onUnderstood = [this] { layer_.guide().stopStandby(); },
                                   .onLetGo = [this] { box_->springBack(); },
                                   .onFree = [this] { out(); },
                                   .onGone = [this] { cake_->openTouch(); }});
}

void Lid::out() {
  // OpenLayer reads this when the box has settled, and then starts no guide.
  onBox_ = false;
  box_->elasticAct();
  playEffect(fx::lidOff);
  setPosition(kTakeOff);
}

}  // namespace nibbleton::cake
