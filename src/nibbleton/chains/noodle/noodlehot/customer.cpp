/*
 * Takes one noodle from its entrance on the right, through the iron, to its exit on the left. Each
 * stage starts the next from the end of an animation or movement, except at two points where the
 * layer decides: callUp for the jump in and dropOut for the return. In turn the noodle tells the
 * layer when it arrives, lands, frees the iron and leaves.
 */
#include "nibbleton/chains/noodle/noodlehot/customer.h"

#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodlehot/curling_iron.h"
#include "nibbleton/chains/noodle/noodlehot/hot_layer.h"

namespace nibbleton::noodle {

using namespace rig::mt_j_dh;
namespace {

constexpr Vec2 kWaitingSpot{835.9, 239.0}, kInIron{477.4, 534.1};
constexpr double kFloorY = 223, kExitX = -150, kWalkSpeed = 300;

}  // namespace

void Customer::onRender() {
  NoodleBase::onRender();
  setAnchor(kTopCentre).setScale(kScale).setPosition(kWaitingSpot);
  setPosition(offScreen(*this, Side::right));
  walkTo(screen().at(kWaitingSpot).x, [this] { spotIron(); });
}

void Customer::walkTo(double goal, Callback then) {
  play(moves::jmt_zou);
  walkSound();
  // The time follows from the distance, so the speed stays the same: 600 pixels take 2 seconds in
  // either direction.
  line(
      moveTo(std::abs(goal - x()) / kWalkSpeed, {goal, y()}), [this] { stopFootsteps(); }, std::move(then));
}

void Customer::spotIron() {
  layer_.arrived();
  play(moves::jmt_fx, [this] {
    play(moves::jmt_fxhx);
    callUp();
  });
}

void Customer::callUp() {
  // The exchange returns the old value, so the first call only leaves its mark and the two may
  // come in either order.
  if (std::exchange(jumpUp_, true)) play(moves::jmt_tiao1, [this] { jumpUp(); });
}

void Customer::jumpUp() {
  play(moves::jmt_tiao2);
  // The jaws need 0.1 seconds to shut, so a start at 0.3 has them closed just as the 0.4 second
  // jump ends.
  plan(0.3, [this] { layer_.iron().setClosed(true); });
  line(jumpTo(0.4, screen().at(kInIron), 150), hide(), [this] {
    layer_.iron().startSteam();
    layer_.landedInIron(*this);
  });
}

void Customer::dropOut(Vec2 top) {
  curlyHair();
  setPosition(top).setVisible(true);
  play(moves::jmt_ytld, [this] { hopDown(); });
}

void Customer::hopDown() {
  layer_.iron().stopSteam();
  const Callback laugh = [this] {
    playEffect(layer_.nextLaugh());
    play(moves::jmt_dzh, [this] { walkOut(); });
  };
  const Seconds hop = 0.8 * play(moves::jmt_zmtiao, laugh, {.speed = 1.4});
  line(jumpTo(hop, {x(), kFloorY}, 50), delay(0.1), [this] { layer_.ironIsFree(); });
}

void Customer::walkOut() {
  playEffect(anyOf(fx::chuckle));
  walkTo(kExitX, [this] { removeFromParent(); });
  // Counted as the walk begins, while the noodle still exists.
  layer_.countGone(*this);
}

}  // namespace nibbleton::noodle
