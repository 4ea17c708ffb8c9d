#include "nibbleton/characters/cake_base.h"
#include "names/cake.h"

#include <fmt/core.h>

#include <array>

namespace nibbleton {

using namespace cake::rig::dangao_guge;
namespace {

// In the order of `Breath`, whose value is the index: leaning is 1 and picks dg_pahezihuxi.
constexpr std::array kBreathMoves{moves::dg_hx1, moves::dg_pahezihuxi, moves::dg_hx3};
constexpr int kBigCandleLine = 1;
constexpr double kCloseUpScale = 1.5;
constexpr double kHelloRise = 100;

std::string cherryBone(int cherryId) { return fmt::format("dg_ytao{}", cherryId); }

std::string candleBone(int lineId) {
  return lineId == kBigCandleLine ? bones::dg_dalazhu : fmt::format("dg_lazhu{}", lineId - 1);
}

}  // namespace

void CakeBase::onRender() {
  FoodCharacter::onRender();
  if (plain_) init();
  // Without a cream of its own the plain cake's bare sponge looks unfinished.
  for (const Cream& cream : {kTopCream, kBottomCream}) bone(cream.plainBone).setVisible(vanilla_);
}

void CakeBase::movementHandler(MoveEvent event, const std::string& move) {
  // The move that happy() starts gives way to breathing at the end of a loop.
  if (event == MoveEvent::loopComplete && move == moves::dg_kxhuishou) breath();
}

void CakeBase::init() {
  hideBone(kTopCream.bone);
  hideBone(kBottomCream.bone);
  for (int id = 1; id <= kCherries; ++id) hideBone(cherryBone(id));
  for (int line = 1; line <= kCandles; ++line) hideBone(candleBone(line));
}

void CakeBase::phaseOneState() {
  showCream(kTopCream);
  showCream(kBottomCream);
  for (int id = 1; id <= kCherries; ++id) showCherry(id);
}

void CakeBase::phaseTwoState(const CakeData& data) {
  phaseOneState();
  for (const PlantedCandle candle : data.candles) dressCandle(candle);
}

void CakeBase::showCream(const Cream& cream) {
  changeBoneWithFile(cream.bone, cream.saveName);
  showBone(cream.bone);
  hideBone(cream.plainBone);
}

void CakeBase::showCherry(int cherryId) { showBone(cherryBone(cherryId)); }

void CakeBase::showCandle(PlantedCandle candle) {
  dressCandle(candle);
  showBone(candleBone(candle.lineId));
}

void CakeBase::dressCandle(PlantedCandle candle) {
  const char* folder = candle.lineId == kBigCandleLine ? "candle2" : "candle";
  bone(candleBone(candle.lineId)).setPicture(fmt::format("cake/insert/{}/{}.png", folder, candle.candleId));
}

void CakeBase::rhythmAct() {
  rhythm_.stop();
  // A squash stopped halfway leaves the scale distorted. Setting it to 1.5 before `s` is read
  // keeps quick repeats from adding up: the steps are (1.575, 1.425), (1.425, 1.575) and 1.5. The
  // first squash starts from whatever uniform scale the cake has.
  if (hasSquashed_) setScale(kCloseUpScale);
  hasSquashed_ = true;
  const double s = scale().x;
  rhythm_ = line(scaleTo(0.1, {1.05 * s, 0.95 * s}), scaleTo(0.1, {0.95 * s, 1.05 * s}), scaleTo(0.1, s));
}

void CakeBase::breath(Breath kind) { play(kBreathMoves.at(static_cast<std::size_t>(kind))); }

void CakeBase::sayHello() {
  // The rise and the fall are both 100, so rounds don't drift, but stopping the actions between
  // them leaves the cake raised. The wait is 0.3 s shorter than the wave, so the closing move cuts
  // in before it ends.
  const Seconds rise = getAnimationTime(moves::dg_zbdazhaohu);
  cycle(playing(moves::dg_zbdazhaohu), moveBy(rise, {0, kHelloRise}), playing(moves::dg_dazhaohuxh),
        delay(getAnimationTime(moves::dg_dazhaohuxh) - 0.3), playing(moves::dg_dazhaohujieshu),
        moveBy(rise, {0, -kHelloRise}), delay(3));
}

CakeBase::JumpTimes CakeBase::jumpBegin() {
  // The landing begins halfway through dg_tiao, so only half of it counts as flight. With a
  // wind-up of 0.4 s and a dg_tiao of 1 s, the flight is 0.4 + 0.5 = 0.9 s.
  const Seconds halfJump = getAnimationTime(moves::dg_tiao) / 2;
  line(perform(moves::dg_zbtiao), playing(moves::dg_tiao), delay(halfJump), playing(moves::dg_luodi));
  return {.flight = getAnimationTime(moves::dg_zbtiao) + halfJump,
          .landing = getAnimationTime(moves::dg_luodi)};
}

void CakeBase::happyWithLighting() { playInTurn({moves::dg_tiaowu1, moves::dg_tiaowu2}); }

}  // namespace nibbleton
