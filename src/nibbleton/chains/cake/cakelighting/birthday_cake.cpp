/*
 * Takes the cake through its candles, its wish and the blowing to the finale. The methods share
 * `flames_`: `loadFire` adds an entry for a lit candle, `blowOutCandle` erases those put out, and
 * the count tells a first blow from a later one. So all five must burn before the first blow.
 * `blowTheCandle` has to come before `blowOutCandle`, which removes the puffs it made.
 */
#include "nibbleton/chains/cake/cakelighting/birthday_cake.h"

#include "names/cake.h"
#include "sounds/cake.h"

namespace nibbleton::cake {

using namespace rig::dangao_guge;
namespace {

constexpr Vec2 kCentre{480, 50}, kCloseUp{440, -243}, kWishing{330, 50};
constexpr double kCloseUpScale = 1.4, kWishingScale = 0.8, kJumpHeight = 100;

/// By line, in the cake's coordinates.
struct FlamePlace {
  Vec2 fire, puff;
  // Set for places 2 and 3, which stay lit after a short first blow and need a second.
  bool outlastsShortBlow = false;
};

constexpr std::array kFlames{
    FlamePlace{.fire = {168.7, 499.0}, .puff = {0.6, 343.9}},
    FlamePlace{.fire = {21.2, 343.5}, .puff = {-87.1, 204}, .outlastsShortBlow = true},
    FlamePlace{.fire = {124.9, 303.9}, .puff = {8.1, 203.1}, .outlastsShortBlow = true},
    FlamePlace{.fire = {224.5, 306.0}, .puff = {84.9, 230.1}},
    FlamePlace{.fire = {320.6, 339.0}, .puff = {151.2, 264.3}},
};
constexpr int kSmokeZ = 8, kSparksZ = 9, kFireZ = 10;
constexpr auto kFireFrames = "cake/fire/";
constexpr Seconds kFireFrame = 5 * kTick;

// Line ids start at 1 and the array at 0; `at` throws for an id outside 1 to 5.
const FlamePlace& placeOf(int lineId) { return kFlames.at(lineId - 1); }

}  // namespace

void BirthdayCake::onRender() {
  CakeBase::onRender();
  setAnchor({0.5, 0}).setPosition(screen().at(kCentre));
  phaseOneState();
}

void BirthdayCake::jumpAndPrepare(Callback landed) {
  playEffect(fx::grow);
  const auto [flight, landing] = jumpBegin();
  line(
      together(jumpTo(flight, screen().at(kCloseUp), kJumpHeight), scaleTo(flight, kCloseUpScale)),
      delay(landing), [this] { breath(Breath::still); }, std::move(landed));
}

void BirthdayCake::showCandleWithId(PlantedCandle candle) {
  showCandle(candle);
  // Entries are in the order of planting, not of the places; each carries its own `lineId`.
  candleTypeId_.candles.at(hasPutCandleNum_++) = candle;
  rhythmAct();
}

void BirthdayCake::loadFire(int lineId, Callback caught) {
  playEffect(fx::ignite);
  auto& fire = addAt<Sprite>(kFireZ, pictures::fire_1).setPosition(placeOf(lineId).fire);
  const auto burn = weakly(fire, [this, lineId, &fire] {
    fire.cycle(imageRange(kFireFrames, 5, 8, kFireFrame));
    flames_.push_back(
        {lineId, fire, addParticles(*this, "particle/dianlazu.plist", fire.position(), kSparksZ)});
  });
  // `burn` comes before `caught`, so the flame is already in `flames_` when the caller hears of
  // it.
  fire.line(image(kFireFrames, 5, kFireFrame), burn, std::move(caught));
}

void BirthdayCake::scaleToOrigin(Callback arrived) {
  // Stopped sparks get half a second to fade before they are removed.
  for (const Flame& flame : flames_) flame.sparks->stop().line(delay(0.5), removeSelf());
  playEffect(fx::shrink);
  // Run after the move, so the smoke starts where the flames have come to rest.
  const auto smoke = [this] {
    for (Flame& flame : flames_) {
      flame.smoke = addParticles(*this, "particle/lasmoke.plist", flame.fire->position(), kSmokeZ);
    }
  };
  line(together(moveTo(0.6, screen().at(kWishing)), scaleTo(0.6, kWishingScale)), smoke, std::move(arrived));
}

void BirthdayCake::showFlames(bool fire, bool smoke) {
  for (const Flame& flame : flames_) {
    flame.fire->setVisible(fire);
    if (flame.smoke) flame.smoke->setVisible(smoke);  // The box can be cranked before there is any.
  }
}

void BirthdayCake::makeAWish() {
  showFlames(false, true);
  playInTurn({moves::dg_zbxuyuan, moves::dg_xuyuan});
}

void BirthdayCake::stopWishing() {
  breath(Breath::leaning);
  showFlames(true, true);
}

void BirthdayCake::blowTheCandle() {
  for (Flame& flame : flames_) {
    flame.puff = addParticles(*this, "particle/chuilazu.plist", placeOf(flame.lineId).puff, kSmokeZ);
  }
  blowSound_.restart(anyOf(fx::blownAt));
  // With five flames this plays `dg_chuilazhu3` and then its "xh" move; with fewer, the
  // `dg_chuilazhu2` pair.
  const std::string lean = isFirstBlow() ? moves::dg_chuilazhu3 : moves::dg_chuilazhu2;
  playInTurn({lean, lean + "xh"});
  showFlames(false, false);
}

void BirthdayCake::blowOutCandle(bool held, Callback recovered) {
  // Decided before any flame is erased, since `isFirstBlow` counts them. A short first blow leaves
  // two, so the next blow is no longer a first one and puts out both, however short it is.
  const bool partial = isFirstBlow() && !held;
  const MoveName move = partial         ? moves::dg_chuimie1
                        : isFirstBlow() ? moves::dg_chuimie3
                                        : moves::dg_chuimie2;
  // The callback runs when the move ends, long after the erasing below, so `showFlames` brings
  // back just the survivors and `recovered` sees the final count.
  const Seconds length = play(move, [this, recovered = std::move(recovered)] {
    blowSound_.stop();
    breath();
    showFlames(true, true);
    recovered();
  });
  for (const Flame& flame : flames_) {
    flame.puff->line(delay(partial ? length - 0.5 : length), removeSelf());
    if (partial && placeOf(flame.lineId).outlastsShortBlow) continue;
    flame.fire.remove();
    flame.smoke.remove();
  }
  // `remove` leaves the reference empty, which marks the flame as out.
  std::erase_if(flames_, [](const Flame& flame) { return !flame.fire; });
}

void BirthdayCake::jumpToHappy() {
  // The finale is readied before the dance and entered after it, with the candles as they were
  // planted.
  game().readyFinale(after<"cakelighting">);
  const auto [flight, landing] = jumpBegin();
  line(jumpTo(flight, screen().at(kCentre), kJumpHeight), delay(landing), perform(moves::dg_tiaowu1),
       effect(anyOf(fx::laugh)), perform(moves::dg_tiaowu2), delay(0.5),
       [this] { game().enterFinale(after<"cakelighting">, candleTypeId_); });
}

}  // namespace nibbleton::cake
