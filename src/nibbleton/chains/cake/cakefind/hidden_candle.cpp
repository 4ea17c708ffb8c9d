/*
 * Pops a candle up behind its fruit and, once it is found, flies it to a slot in the bar, where it
 * reports its kind to the layer and removes itself.
 */
#include "nibbleton/chains/cake/cakefind/hidden_candle.h"

#include "nibbleton/chains/cake/cakefind/find_layer.h"
#include "nibbleton/chains/cake/cakefind/fruit.h"
#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

constexpr int kFlyingZ = 100;

}  // namespace

HiddenCandle::HiddenCandle(FindLayer& layer, Fruit& fruit, int kind)
    : BehindFruit(layer, fruit, fmt::format("cake/find/candle/{}.png", kind)), kind_(kind) {}

void HiddenCandle::onRender() {
  BehindFruit::onRender();
  setPosition(screen().at(fruit_->place().candle.at)).setRotation(fruit_->place().candleAngle).setScale(0);
}

void HiddenCandle::onEnterTransitionFinish() {
  bindTouch();
  // Kind 1 waits 0.11 seconds and kind 3 waits 0.33, which staggers them.
  line(delay(kind_ / 9.0), scaleTo(0.1, {1.5, 1.7}), bounceBack());
}

void HiddenCandle::comeOut() {
  const Vec2 target = layer_.reserveSlot();
  // It may be found while still popping up, and that scaling would fight the one below.
  stopAllActions();
  playEffect(fx::candleFlies);
  line(
      scaleTo(0.05, 1.3), scaleTo(0.03, 1),
      together(rotateBy(0.8, 720), jumpTo(0.8, target, 300),
               sequence(delay(0.05), [this] { setZ(kFlyingZ); })),
      [this] { layer_.showCandleWithId(kind_); }, removeSelf());
}

}  // namespace nibbleton::cake
