/*
 * Moves a tray between its rest and a point off screen. `onRender` works out the offset `away_`
 * once and places the tray there; entering glides it back by `-away_`, and `out` glides it by
 * `away_` and removes it.
 */
#include "nibbleton/toolkit/sliding_tray.h"

#include "nibbleton/toolkit/staging.h"

namespace nibbleton {
namespace {

Side sideOf(Vec2 way) {
  // The longer axis decides and a tie counts as horizontal: (300, 0) means right, (0, -200)
  // bottom.
  if (std::abs(way.x) >= std::abs(way.y)) return way.x < 0 ? Side::left : Side::right;
  return way.y < 0 ? Side::bottom : Side::top;
}

Action glide(const SlidingTray::Slide& slide, Vec2 offset) {
  return eased(slide.curve, moveBy(slide.time, offset), slide.rate);
}

}  // namespace

SlidingTray::SlidingTray(Definition definition)
    : Prop(definition.image), definition_(std::move(definition)) {}

void SlidingTray::onRender() {
  Prop::onRender();
  const Vec2 rest = definition_.rest;
  // The tray must stand at rest first, because `offScreen` measures from where the node is.
  setPosition(rest);
  away_ = offScreen(*this, sideOf(definition_.away), rest + definition_.away) - rest;
  shift(away_);
}

void SlidingTray::onEnterTransitionFinish() {
  if (leaving_) return;
  if (definition_.in.soundAt) line(delay(*definition_.in.soundAt), effect(fx::slideIn));
  arrival_ = line(glide(definition_.in, -away_), [this] {
    if (definition_.onArrive) definition_.onArrive();
  });
}

void SlidingTray::out() {
  if (std::exchange(leaving_, true)) return;
  // Both glides are relative moves, so an unfinished arrival would add to the departure.
  arrival_.stop();
  if (definition_.out.soundAt) line(delay(*definition_.out.soundAt), effect(fx::slideOut));
  sendAway(*this);
}

void SlidingTray::sendAway(Node& node) const {
  node.unbindTouch();
  node.line(glide(definition_.out, away_), removeSelf());
}

}  // namespace nibbleton
