/*
 * Walks a doughnut in from its wing, counts sugar steps until its rows of beads are full, then has
 * it laugh and walk back out. catchSugar() starts the filling, a frame action carries it on, and
 * fill() ends it at the last row. The layer is told of three moments: arrival, fullness and
 * departure.
 */
#include "nibbleton/chains/doughnut/doughnutsugar/catcher.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutsugar/sugar_layer.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {

using namespace rig::ttq_dh;
namespace {

constexpr double kScale = 1.4;
constexpr double kWalkIn = 530;
constexpr double kLeftExit = -86, kRightExit = 1046, kExitSpeed = 340;

/// At this scale a hand reaches further than `offScreen` allows for.
constexpr double kArmBeyondMargin = 20;

constexpr int kStepsPerRow = 10;
/// Of the rows, above the middle of the doughnut.
constexpr double kTopRow = 50, kRowGap = 20;

}  // namespace

Catcher::Catcher(SugarLayer& layer, const Slot& slot, int colorId)
    : DoughnutBase({.colorId = colorId}), layer_(layer), slot_(slot) {}

void Catcher::onRender() {
  DoughnutBase::onRender();
  Tools::setNodeName(*this, "doughnut_{}", slot_.id);
  hideBeads();
  sugarRect_ = Tools::loadHelpRect(*this, {61, 140}, {100, 120}).setOpacity(0);
  const double way = slot_.wing == Side::right ? kWalkIn + screen().xOffset : kWalkIn;
  setScale(kScale);
  setPosition(outOfSight(screen().at(slot_.rest) + towards(slot_.wing, way)));
}

Vec2 Catcher::outOfSight(Vec2 position) const {
  const Vec2 arm = towards(slot_.wing, kArmBeyondMargin);
  return offScreen(*this, slot_.wing, position - arm) + arm;
}

void Catcher::onEnterTransitionFinish() {
  walk(slot_.wing == Side::left ? Side::right : Side::left);
  // The starts are staggered: doughnut 1 sets off after 0.2 s and doughnut 4 after 0.8 s, so the
  // last arrives at 2.6 s, and the shared walking sound closes at 2.8 s.
  line(delay(slot_.id / 5.0), moveTo(1.8, screen().at(slot_.rest)), [this] { arrive(); });
  // One pair of feet sounds for all four.
  if (slot_.id == 1)
    line(
        delay(0.2), [this] { walkSound(); }, delay(2.6), [this] { closeWalkSound(); });
}

void Catcher::arrive() {
  turnTo(Side::right);
  showFront();
  breath(Breath::beaded);
  layer_.countArrived();
}

bool Catcher::isFull() const { return fillCount_ == kBeadRows * kStepsPerRow; }

void Catcher::catchSugar() {
  if (isFull()) return;
  // The frame action starts before the step below, so if that step fills the last row,
  // stopCatching() in happy() finds the action and ends it.
  if (!filling_.running()) filling_ = everyFrame([this] { fill(); });
  fill();
}

void Catcher::fill() {
  // Ten steps make a row: step 10 shows row 1 with its burst 50 above the middle, step 40 shows
  // row 4 at 50 - 60 = -10.
  if (++fillCount_ % kStepsPerRow != 0) return;
  const int row = fillCount_ / kStepsPerRow;
  showBeadRow(row);
  addParticles(*this, "particle/pengzhuang/pengzhuang.plist",
               middle() + Vec2{0, kTopRow - kRowGap * (row - 1)});
  if (isFull()) happy();
}

void Catcher::happy() {
  stopCatching();
  playEffect(fx::laugh[random().between(1, 2)]);
  plan(2 * play(moves::ttqcz_sskx), [this] { walkOut(); });
  layer_.countFull();
}

void Catcher::walkOut() {
  const double exitX = slot_.wing == Side::left ? kLeftExit : kRightExit + screen().xOffset;
  const Vec2 exit = outOfSight({exitX, y()});
  walk(slot_.wing);
  walkSound();
  line(
      moveTo(distance(position(), exit) / kExitSpeed, exit), [this] { layer_.noteGone(*this); },
      removeSelf());
}

}  // namespace nibbleton::doughnut
