/*
 * Checks on every tick whether the bottle is carried over a patty, and sprinkles for as long as it
 * is. The time adds up in sprinkled_ over all patties; at 2.5 s the bottle goes home and reports
 * to the layer. appear() has to come first, since it creates the drag and starts the ticking.
 */
#include "nibbleton/chains/hamburg/hamburgbbq/bottle.h"

#include "nibbleton/chains/hamburg/hamburgbbq/bbq_layer.h"
#include "nibbleton/chains/hamburg/hamburgbbq/meat.h"
#include "sounds/hamburg.h"

namespace nibbleton::hamburg {
namespace {

constexpr std::array<const char*, Bottle::kKinds> kStreams{"particle/salt.plist", "particle/pepper.plist",
                                                           "particle/herbs.plist"};
/// From the bottle to where its sprinkles land.
constexpr Vec2 kAim{-35, -70};
constexpr Seconds kSeasoningTime = 2.5;
// Time over one patty that brings its specks from nothing to full.
constexpr Seconds kCoatTime = 0.6;
constexpr int kHeldZ = 100;

}  // namespace

void Bottle::appear(Seconds wait) {
  setPosition(startPos_).setScale(0).line(delay(wait), popIn());
  plan(wait + 0.5, [this] {
    drag_ = add<Drag>(Drag::Definition{.area = {.rectFactor = {2, 1.1}},
                                       .heldScale = 1.2,
                                       .heldZ = kHeldZ,
                                       .homeScale = 1,
                                       .homeTime = 0.25});
    // Comes after drag_ is set, because onTick() uses it unchecked.
    setTicking(true);
  });
}

void Bottle::onTick() {
  Meat* meat = drag_->isCarried() ? layer_.meatUnder(position() + kAim) : nullptr;
  // sprinkled_ is kept here: 1.5 s now and 1 s later make one full seasoning.
  if (!meat) return stopSprinkling();
  if (!stream_) startSprinkling();
  stream_->setPosition(toWorld({size().width / 2, size().height}));
  meat->season(kind_, kTick / kCoatTime);
  sprinkled_ += kTick;
  if (sprinkled_ < kSeasoningTime) return;
  sprinkled_ = 0;
  drag_->goHome();
  // Kept last, as the layer may call reset() on this very bottle.
  layer_.countSeasoning(kind_);
}

void Bottle::startSprinkling() {
  stream_ = addParticles(layer_, kStreams[kind_ - 1], position(), kHeldZ - 1);
  playEffect(fx::shake);
  sound_.start(fx::seasoning);
  tilt_.stop();
  tilt_ = cycle(rotateTo(0.12, -150), rotateTo(0.12, -125));
}

void Bottle::stopSprinkling() {
  if (!stream_) return;
  // Emptying stream_ marks the bottle as not sprinkling, so the next tick over a patty starts
  // afresh.
  std::exchange(stream_, {})->stop();
  sound_.stop();
  tilt_.stop();
  tilt_ = run(rotateTo(0.15, 0));
}

void Bottle::reset() {
  drag_->settle();
  stopSprinkling();
  // Has to follow stopSprinkling(), which starts a turn back to upright; left running, that would
  // work against the rotation set below.
  stopAllActions();
  setPosition(startPos_).setRotation(0).setScale(1);
}

}  // namespace nibbleton::hamburg
