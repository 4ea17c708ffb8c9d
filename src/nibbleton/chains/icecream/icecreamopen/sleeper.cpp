/*
 * Lets an ice cream be dragged out of the fridge, then sends it off by itself. Letting go and
 * being carried past a side edge both lead to the same jump to the floor, after which it walks out
 * on its own half of the screen and removes itself. The layer is told of the pick-up, of the start
 * of the walk and, before the walk ends, that this one is gone.
 */
#include "nibbleton/chains/icecream/icecreamopen/sleeper.h"

#include "names/icecream.h"
#include "nibbleton/chains/icecream/icecreamopen/open_layer.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {

using namespace rig::bjl_guge;
namespace {

constexpr double kFloor = 130, kCeiling = 365;
/// Carried beyond these, it wriggles free.
constexpr double kLeftEdge = 95, kRightEdge = 850;
constexpr double kLeftExit = -110, kRightExit = 1023;
constexpr double kSpeed = 240;
/// It counts as gone after this much of its walk.
constexpr double kGonePart = 0.8;
// One above the fridge, which the layer puts at 10.
constexpr int kCarriedZ = 11;

}  // namespace

void Sleeper::onRender() {
  IcecreamBase::onRender();
  setSize(kBareSize);
  // The two at the sides have no room for their arms.
  showHand(id() != 2 && id() != 3);
}

void Sleeper::showHand(bool shown) {
  for (BoneName limb : {bones::bjl_zshoubi, bones::bjl_zshou, bones::bjl_yshoubi, bones::bjl_yshou})
    bone(limb).setVisible(shown);
}

void Sleeper::sayHello() {
  // Once taken out it hangs in the layer instead of the fridge, so the parent tells the two states
  // apart.
  if (parent() == &layer_) return;
  play(moves::bjl_dzh);
  playEffect(fx::hello);
}

void Sleeper::allowDrag() {
  add<Drag>(Drag::Definition{
      .heldZ = kCarriedZ,
      .heldIn = layer_,
      .bounds = Rect{0, kFloor, screen().width, kCeiling + screen().yOffset - kFloor},
      .onTake =
          [this](Drag&) {
            play(moves::bjl_td);
            layer_.onPickUp();
          },
      .onMove =
          [this](Drag& drag) {
            if (x() < kLeftEdge || x() > kRightEdge + screen().xOffset) jumpDown(drag);
          },
      .onDrop = [this](Drag& drag) { jumpDown(drag); },
  });
}

void Sleeper::jumpDown(Drag& drag) {
  drag.settle();
  playEffect(fx::cheer[id()]);
  line(jumpTo(0.5, {x(), kFloor}, 100), [this] { out(); });
}

void Sleeper::out() {
  layer_.onWalkOut(*this);
  play(moves::bjl_zou2);
  sounds().soundEffect.stopNowSound();
  playEffect(fx::hopAlong);

  const Side side = x() < screen().centre().x ? Side::left : Side::right;
  turnTo(side);
  const double exit = side == Side::left ? kLeftExit : kRightExit + 2 * screen().xOffset;
  // The speed is fixed, so the time follows from the distance: from x 370 to the left exit is 480,
  // which takes 2 seconds, and the layer counts it as gone after 1.6.
  const Seconds time = std::abs(exit - x()) / kSpeed;
  plan(time * kGonePart, [this] { layer_.countGone(); });
  line(moveTo(time, {exit, y()}), removeSelf());
}

}  // namespace nibbleton::icecream
