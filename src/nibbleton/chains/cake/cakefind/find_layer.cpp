/*
 * Runs the search from layout to exit. Fruits are built first, because the marshmallows and
 * candles are then dealt out among them, and touch opens up once the cake has walked in. A found
 * candle calls back twice: `reserveSlot` as it sets off and `showCandleWithId` as it lands. Each
 * call has its own counter, which keeps slots apart while several candles are in the air, and the
 * last landing ends the scene.
 */
#include "nibbleton/chains/cake/cakefind/find_layer.h"

#include "names/cake.h"
#include "nibbleton/chains/cake/cakefind/fruit.h"
#include "nibbleton/chains/cake/cakefind/hidden_candle.h"
#include "nibbleton/chains/cake/cakefind/marshmallow.h"
#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

// These keep to the left edge of any screen.
constexpr Vec2 kBar{186, 67}, kCakeWings{-92, 107}, kCakeStand{108, 107}, kIris{110, 194};
constexpr int kCakeZ = 100, kBarZ = 150;
constexpr std::array<double, 2> kMarshmallowAngles{20, -25};

/// In the bar's coordinates.
constexpr Vec2 barSlot(int number) { return {45.0 + 60 * (number - 1), 55}; }

}  // namespace

void FindLayer::onRender() {
  StepLayer::onRender();
  Tools::setNodeName(add<Backdrop>(pictures::bg), "bg");
  loadHidingPlaces();
  ui_ = addAt<SlidingTray>(
      kBarZ, SlidingTray::Definition{
                 .image = pictures::find_ui, .rest = kBar, .away = {-400, 0}, .in = {.soundAt = 0.2}});
  Tools::setNodeName(*ui_, "ui");
  loadCake();
}

// `drawFrom` takes the fruit out of `unused`, so no two things share one. Two marshmallows and
// five candles use seven of the eight fruits, and one hides nothing.
void FindLayer::loadHidingPlaces() {
  std::vector<Fruit*> unused;
  for (const auto& [id, place] : numbered(kPlaces)) {
    unused.push_back(&addAt<Fruit>(place.fruit.z, id));
    Tools::setNodeName(*unused.back(), "fruit_{}", id);
  }
  for (const double angle : kMarshmallowAngles) {
    Fruit& fruit = *Tools::drawFrom(random(), unused);
    addAt<Marshmallow>(fruit.place().marshmallow.z, *this, fruit).setRotation(angle);
  }
  for (int number = 1; number <= CakeBase::kCandles; ++number) {
    Fruit& fruit = *Tools::drawFrom(random(), unused);
    // Numbers 1 to 5 give pictures 2, 3, 1, 2, 3.
    candles_.emplace_back(addAt<HiddenCandle>(fruit.place().candle.z, *this, fruit, number % 3 + 1));
    Tools::setNodeName(*candles_.back(), "candle{}", number);
  }
}

void FindLayer::loadCake() {
  cake_ = addAt<CakeBase>(kCakeZ, CakeBase::Def{.plain = true});
  Tools::setNodeName(cake_->setAnchor({0.5, 0}).setPosition(kCakeWings).setScale(0.4), "cake");
  cake_->phaseOneState();
}

void FindLayer::onEnterTransitionFinish() {
  guide_.standby();
  line(delay(0.5), say(voice::findCandles));
  walkIn();
}

void FindLayer::walkIn() {
  cake_->walk();
  walkSound_.start(fx::walk);
  cake_->line(moveTo(1.5, kCakeStand), [this] {
    walkSound_.stop();
    cake_->breath(CakeBase::Breath::leaning);
    isCanTouch_ = true;
  });
}

void FindLayer::pulseCandle() { guide_.pulseOneOf(candles_, {.factor = 1.4}); }

// Measured from the bar's resting place, for it may still be sliding in.
Vec2 FindLayer::reserveSlot() {
  guide_.stopStandby();
  // The count rises at departure, so a candle found while another is in flight gets the next slot.
  // Subtracting `middle()` turns the bar's resting centre into its corner, from which slot 1 lies
  // at {45, 55}.
  return kBar - ui_->middle() + barSlot(++candleIndex_);
}

// All flights last equally long, so the nth candle to land fills the slot that the nth departure
// reserved.
void FindLayer::showCandleWithId(int kind) {
  const Vec2 slot = barSlot(++hasShowCandleNum_);
  ui_->addAt<Sprite>(9, fmt::format("cake/find/candle/ui/{}.png", kind)).setPosition(slot);
  addParticles(*ui_, "particle/zhaolazu.plist", slot, 18);
  playEffect(fx::sparkle);
  happyAct();
  if (hasShowCandleNum_ < CakeBase::kCandles) return guide_.standby();
  plan(1, [this] { closeIris(); });
}

void FindLayer::happyAct() {
  // A candle that lands during a clap lets it run on instead of starting it again.
  if (clapping_.running()) return;
  clapping_ = plan(cake_->happy(), [this] { cake_->breath(CakeBase::Breath::leaning); });
}

void FindLayer::explainMarshmallow() {
  if (std::exchange(isFirstMarshmallow_, false)) playVoice(voice::marshmallow);
}

void FindLayer::closeIris() {
  playEffect(fx::iris);
  Tools::exitSceneScale(*this, {.position = kIris, .endScale = 0.75}, after<"cakefind">);
}

}  // namespace nibbleton::cake
