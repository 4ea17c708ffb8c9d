/*
 * Brings the box in from above and hands its lid to the child. The box is parked 720 above its
 * resting place; when the enter transition has finished, one chain of actions drops it, lands it,
 * squashes it and only then offers the lid. From there the PullOff on the lid is in charge: its
 * callbacks quiet or rearm the guide, and the last one is the owner's `opened_`.
 */
#include "nibbleton/chains/pizza/pizzaopen/box.h"

#include "names/pizza.h"
#include "sounds/pizza.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

constexpr double kRestY = 40, kShadowY = 166, kDropHeight = 720;
constexpr Vec2 kFront{323.2, 138.5}, kLid{328, 143};
constexpr int kFrontZ = 30, kLidZ = 40;
/// How far the lid must rise for the guide to stop, and for it to fly.
constexpr double kUnderstood = 10, kLoose = 50;
/// Above the 40 laid out, where the hand's cuff hung under the bottom edge on every screen.
constexpr Vec2 kGuideStart{490, 70};
constexpr Vec2 kSquashed{1.05, 0.9};

Action bump() { return sequence(scaleTo(0.08, kSquashed), bounceBack()); }

}  // namespace

void Box::onRender() {
  Prop::onRender();
  Tools::setNodeName(*this, "box");
  // The bottom anchor makes each squash press toward the table. The box starts at 40 + 720 = 760,
  // and the drop takes the same 720 off again.
  setAnchor({0.5, 0}).setPosition({screen().width / 2, kRestY + kDropHeight});
  addAt<Sprite>(kFrontZ, pictures::open_box_3).setPosition(kFront);
  lid_ = addAt<Sprite>(kLidZ, pictures::open_box_1).setPosition(kLid);
}

void Box::onEnterTransitionFinish() {
  line(
      moveBy(0.2, {0, -kDropHeight}), [this] { land(); }, scaleTo(0.08, kSquashed), scaleTo(0.08, 1),
      scaleTo(0.07, {0.95, 1.1}), bounceBack(), [this] { offerLid(); });
}

void Box::land() {
  playEffect(fx::land);
  // The shadow hangs on the box's parent, so it does not scale with the box. It exists only from
  // the landing on, and scaleAct() needs it.
  shadow_ = parent()->addAt<Sprite>(z() - 1, pictures::open_box_shadow).setPosition({x(), kShadowY});
  shadow_->run(bump());
}

void Box::scaleAct() {
  run(bump());
  shadow_->run(bump());
}

void Box::offerLid() {
  playVoice(voice::guessWhat);
  guide_.standby();
  lid_->add<PullOff>(PullOff::Definition{.rest = kLid,
                                         .understood = kUnderstood,
                                         .free = kLoose,
                                         .freeAtLimit = true,
                                         .flight = 0.3,
                                         .flightHeight = kDropHeight,
                                         .onUnderstood = [this] { guide_.stopStandby(); },
                                         .onLetGo = [this] { guide_.standby(); },
                                         .onFree = [this] { playEffect(fx::lidFlies); },
                                         .onGone = opened_});
}

void Box::showGuide() {
  guide_.show(Swipe{
      .from = toLocal(screen().at(kGuideStart)), .by = {0, 150}, .fadeIn = 0.5, .fadeOut = 0.2, .pause = 2});
}

}  // namespace nibbleton::pizza
