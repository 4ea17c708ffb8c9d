/*
 * Turns a press on the cloud into a blow at the cake. A touch moves `state_` from waiting to
 * blowing, one full loop of the blowing move makes it held, and a release makes it ending. It
 * returns to waiting if flames are left; otherwise the cloud leaves.
 */
#include "nibbleton/chains/cake/cakelighting/cloud.h"

#include "names/cake.h"
#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"
#include "sounds/cake.h"

namespace nibbleton::cake {

using namespace rig::xiaoyunduo;
namespace {

constexpr Vec2 kWings{1115, 195}, kRest{755, 195}, kExit{1075, 195};

}  // namespace

void Cloud::onRender() {
  ArmatureBase::onRender();
  setAnchor({0.5, 0}).setPosition(offScreen(*this, Side::right, screen().at(kWings)));
  playEffect(fx::slideIn);
  line(moveTo(0.5, screen().at(kRest)), say(voice::blowThemOut), [this] {
    bindTouch();
    guide_.standby();
  });
}

void Cloud::showRing() {
  guide_.show(Ring{.at = middle(), .look = Ring::Look::circle, .times = Ring::kEndless});
}

Claim Cloud::onTouchBegan(const Touch&) {
  if (state_ != State::waiting) return Claim::decline;
  state_ = State::blowing;
  guide_.stopStandby();
  blowSound_.start(fx::blow);
  play(moves::xby_chuiqi, [this] { blowing(); });
  return Claim::swallow;
}

void Cloud::blowing() {
  cake_->blowTheCandle();
  play(moves::xyd_chuiqixh, [this] {
    // A release during this loop has already set `ending`, which must not turn into `held`.
    if (state_ == State::blowing) state_ = State::held;
  });
}

void Cloud::onTouchEnded(const Touch&) {
  // The exchange reads how far the blow got and closes it in one step. A short blow still runs for
  // two more loops; that wait must outlast the opening move, because `blowEnd` needs the puffs
  // that `blowing` makes.
  if (std::exchange(state_, State::ending) == State::held) return blowEnd(true);
  plan(2 * getAnimationTime(moves::xyd_chuiqixh), [this] { blowEnd(false); });
}

void Cloud::blowEnd(bool held) {
  blowSound_.stop();
  cake_->blowOutCandle(held, [this] { seeWhatIsLeft(); });
  play(moves::xyd_chuiwan, [this] {
    play(moves::xby_huxi);
    // When no flame is left the state stays at `ending`, so further touches are declined.
    if (!cake_->isAllCandleExtinguished()) state_ = State::waiting;
  });
}

void Cloud::seeWhatIsLeft() {
  // Called once the cake has recovered, so the guide does not prompt during its move.
  if (!cake_->isAllCandleExtinguished()) return guide_.standby();
  unbindTouch();
  playEffect(fx::slideOut);
  line(moveTo(1, offScreen(*this, Side::right, screen().at(kExit))), removeSelf());
  onBlownOut_();
}

}  // namespace nibbleton::cake
