/*
 * Turns an upward swipe into a fixed run: jump, landing, greeting and walk off. The landing given
 * at construction sets the spot, the depth and the exit side, and that side also picks the flight
 * curve. The layer hears of each departure from the bag, landing and exit, and its idle guide
 * pauses while a finger is down.
 */
#include "nibbleton/chains/noodle/noodleopen/jumper.h"

#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodleopen/open_layer.h"

namespace nibbleton::noodle {

using namespace rig::mt_dh;
namespace {

struct Way {
  Vec2 control1;
  Vec2 control2;
  double exitX;
};

// The first control point lies on the side opposite the exit, so the noodle swings out that way
// before it crosses over.
constexpr Way kToLeft{{621.3, 569.6}, {142.7, 609.6}, -100};
constexpr Way kToRight{{248.8, 592.8}, {890.2, 626.2}, 1300};

constexpr double kSwipe = 50;
constexpr Seconds kJumpTime = 0.8, kWalkTime = 1.5;

const Way& wayTo(Side side) { return side == Side::left ? kToLeft : kToRight; }

}  // namespace

void Jumper::onRender() {
  SmallNoodle::onRender();
  setOnFloor(false);
  playBreathAction();
}

void Jumper::callOut() {
  waveHello([this] { layer_.guide().standby(); });
}

Claim Jumper::onTouchBegan(const Touch&) {
  layer_.guide().stopStandby();
  return Claim::swallow;
}

Follow Jumper::onTouchMoved(const Touch& touch) {
  if (touch.travel().y > kSwipe) jumpDown();
  return Follow::keep;
}

void Jumper::onTouchEnded(const Touch&) { layer_.guide().standby(); }

void Jumper::jumpDown() {
  // Must come first: later moves of the same drag are still beyond kSwipe and would start a second
  // jump.
  unbindTouch();
  // This makes the noodle the layer's child, so the flight below can use the layer's coordinates.
  layer_.takeOut(*this);
  playInTurn({moves::mt_tiao1, moves::mt_kz1, moves::mt_kz2});
  const Way& way = wayTo(landing_.exit);
  line(bezierTo(kJumpTime, screen().at(way.control1), screen().at(way.control2), screen().at(landing_.spot)),
       [this] { land(); });
  // Upright after a third of the jump, it moves from behind the bag's front, at z 10, to its
  // landing depth of 13 to 15.
  line(rotateTo(kJumpTime / 3, 0), [this] { setZ(landing_.z); });
}

void Jumper::land() {
  setOnFloor(true);
  layer_.countLanded();
  play(moves::mt_ld1, [this] { greet(); });
}

void Jumper::greet() {
  layer_.hellos().take(
      [this](Callback done) {
        playEffect(fx::hi);
        play(moves::mt_dzh1, std::move(done));
      },
      [this] { walkOut(); });
}

void Jumper::walkOut() {
  turnTo(landing_.exit);
  const Seconds cycle = play(moves::mt_zou);
  run(footsteps(fx::wavyStep, Gait::even(cycle), 2));
  line(moveTo(kWalkTime, offScreen(*this, landing_.exit, {wayTo(landing_.exit).exitX, y()})));
  // Counted after 0.75 seconds, halfway through the walk.
  plan(kWalkTime / 2, [this] { layer_.countGone(); });
}

}  // namespace nibbleton::noodle
