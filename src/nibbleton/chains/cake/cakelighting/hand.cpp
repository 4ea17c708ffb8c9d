/*
 * Offers the candles in random order and lets each be dropped on a free place. The methods form a
 * loop: `loadCandleOnHand` draws a candle and makes it draggable, `drop` looks for a place,
 * `putOnCake` plants it, and `takeCandle` dips the hand for the next or sends it away.
 * `candleIds_` holds the candles not yet offered and `candleLines_` the places still free; both
 * shrink as the loop goes on.
 */
#include "nibbleton/chains/cake/cakelighting/hand.h"

#include "names/cake.h"
#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"
#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

struct LinePlace {
  Vec2 at;  ///< On the screen.
  double scale;
};

constexpr std::array kLines{LinePlace{{429.5, 339.9}, 0.8}, LinePlace{{221.3, 147.4}, 0.6},
                            LinePlace{{365.8, 94}, 0.6}, LinePlace{{506, 94}, 0.6},
                            LinePlace{{640.5, 139}, 0.6}};

constexpr Vec2 kLowered{840, -280}, kRise{0, 200}, kInHand{77, 195};
constexpr double kCandleScale = 1.3;
constexpr int kThumbZ = 1, kLineZ = 20, kSparkleZ = 900, kHeldZ = 10000;

}  // namespace

void Hand::onRender() {
  Prop::onRender();
  setAnchor({0.5, 0}).setPosition(screen().at(kLowered));
  addAt<Sprite>(kThumbZ, pictures::insert_thumb).setPosition(middle());
  loadCandleLine();
  loadCandleOnHand();
  playEffect(fx::slideIn);
  line(moveBy(0.3, kRise), say(voice::decorate));
}

void Hand::loadCandleLine() {
  for (const auto& [id, place] : numbered(kLines)) {
    auto& dashes = cake_->addAt<Sprite>(kLineZ, pictures::insert_line);
    // The table holds screen points but the dashes are children of the cake, so the conversion
    // depends on where the cake stands and how large it is at this moment.
    dashes.setPosition(cake_->toLocal(screen().at(place.at))).setScale(place.scale);
    Tools::setNodeName(dashes, "CandleLine_{}", id);
    candleLines_.push_back({id, dashes});
  }
}

void Hand::loadCandleOnHand() {
  // Counted before the draw, so the names run from `handCandle0` to `handCandle4`.
  Tools::setNodeName(*this, "handCandle{}", kLines.size() - candleIds_.size());
  const int candleId = Tools::drawFrom(random(), candleIds_);
  candle_ = add<Sprite>(fmt::format("cake/insert/candle2/{}.png", candleId))
                .setPosition(kInHand)
                .setScale(kCandleScale);
  // While carried, the candle belongs to the hand's parent and lies above the rest. The bounds
  // widen with the screen's offsets.
  candle_->add<Drag>(Drag::Definition{
      .area = {.rectFactor = {2, 1.1}},
      .guide = &guide_,
      .heldZ = kHeldZ,
      .heldIn = parent(),
      .bounds = Rect{33, 45, 882 + screen().xOffset, 425 + screen().yOffset},
      .jumpsToFinger = true,
      .homeScale = kCandleScale,
      .onTake =
          [](Drag& drag) { drag.item().line(scaleTo(0.1, 1.1 * kCandleScale), scaleTo(0.1, kCandleScale)); },
      .onDrop = [this, candleId](Drag& drag) { drop(drag, candleId); }});
  guide_.standby();
}

void Hand::pulseCandle() { guide_.pulse(*candle_, {.factor = 1.2}); }

void Hand::drop(Drag& drag, int candleId) {
  // A candle that touches two places takes the one with the lower id, as the list keeps its order.
  const auto target = std::ranges::find_if(
      candleLines_, [this](const Line& free) { return Tools::detectCollision(*candle_, *free.dashes); });
  // Without `settle` the drag is not finished, and the place stays free.
  if (target == candleLines_.end()) return;
  drag.settle();
  putOnCake(*target, candleId);
  // Erased last, since `target` points into the list. `putOnCake` copies the line into its
  // callback, which runs after this.
  candleLines_.erase(target);
}

void Hand::putOnCake(const Line& target, int candleId) {
  const Vec2 place = target.dashes->worldPosition();
  const auto plant = [this, target, candleId, place] {
    addParticles(*parent(), "particle/cherry.plist", place, kSparkleZ);
    cake_->showCandleWithId({.lineId = target.id, .candleId = candleId});
    target.dashes.remove();
    // Planned on the hand, because the candle removes itself right after this callback.
    plan(0.15, [this] { takeCandle(); });
  };
  candle_->line(
      together(moveTo(0.2, place), sequence(scaleTo(0.1, 1.5 * kCandleScale), scaleTo(0.05, kCandleScale))),
      effect(fx::setInPlace), plant, removeSelf());
}

void Hand::takeCandle() {
  // The last candle has been planted. `onPlanted_` is called as the hand starts to sink, without
  // waiting for it to be gone.
  if (candleIds_.empty()) {
    line(moveBy(0.3, -kRise), removeSelf());
    return onPlanted_();
  }
  playEffect(fx::slideIn);
  // The next candle appears while the hand is down, 200 below its place, and rises with it.
  line(
      moveBy(0.3, -kRise), [this] { loadCandleOnHand(); }, moveBy(0.3, kRise));
}

}  // namespace nibbleton::cake
