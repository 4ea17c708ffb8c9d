/*
 * Draws one food's shop and tells a tap from a sideways drag. A touch shrinks the shop and is
 * passed on, so that the layer behind can follow the same finger; a lift within kTapSlip calls
 * tapped_, while a longer slip ends the shop's part in the touch.
 */
#include "nibbleton/frame/select/frame.h"

#include "nibbleton/toolkit/step.h"

namespace nibbleton::select {
namespace {

/// The origin that the portraits are laid out from, in the shop's picture.
constexpr Vec2 kAnimal{47, -2};
/// The picture is a little wider than the house, and neighbours' pictures overlap.
constexpr HitArea kHouse{.rectFactor = {0.92, 1}};

}  // namespace

Frame::Frame(Food food, std::function<void(Frame&)> tapped)
    : Prop(fmt::format("select/shop/{}.png", foodId(food))), food_(food), tapped_(std::move(tapped)) {}

void Frame::onRender() {
  Prop::onRender();
  setName(fmt::format("frame{}", foodId(food_))).setAnchor({0.5, 0});
  bindTouch(kHouse);
  const auto portrait = cast::castingOf(food_).portrait;
  // Such a shop still takes taps, and greet finds no character and does nothing.
  if (!portrait) return;
  portrait_ = portrait(add<Node>().setName("animal").setPosition(kAnimal));
  // Read before any greeting has played, so that greet can return to it.
  restMove_ = portrait_.character->armature().move();
}

void Frame::greet() {
  if (!portrait_.character) return;
  portrait_.character->play(portrait_.greeting, [this] { portrait_.character->play(restMove_); });
}

void Frame::celebrate() {
  // Ends the easing of the touch, which would work on the same scale as the spring.
  stopAllActions();
  setZ(1).run(eased(Ease::elasticOut, scaleTo(0.8, 1.1)));
  addParticles(*this, "particle/chosen.plist", middle());
  greet();
}

Claim Frame::onTouchBegan(const Touch&) {
  easeTo(0.96);
  return Claim::passOn;
}

Follow Frame::onTouchMoved(const Touch& touch) {
  if (std::abs(touch.travel().x) <= kTapSlip) return Follow::keep;
  easeTo(1);
  return Follow::stop;
}

void Frame::onTouchEnded(const Touch& touch) {
  easeTo(1);
  if (std::abs(touch.travel().x) <= kTapSlip) tapped_(*this);
}

void Frame::easeTo(double scale) {
  stopAllActions();
  run(scaleTo(0.08, scale));
}

}  // namespace nibbleton::select
