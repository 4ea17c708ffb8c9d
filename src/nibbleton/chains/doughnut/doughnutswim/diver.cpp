/*
 * Takes a doughnut from its ropes into a pool and out again, steered by one state. dropIn() leads
 * from busy to hanging, a drag over a free pool starts jumpToPool(), surface() makes it floating,
 * and a tap then starts jumpOut() and the walk off the screen. While busy it declines new touches,
 * so the timed sequences run undisturbed. pool_ is set at the jump in and still needed for the
 * tint of the footprints.
 */
#include "nibbleton/chains/doughnut/doughnutswim/diver.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutswim/pool.h"
#include "nibbleton/chains/doughnut/doughnutswim/ropes.h"
#include "nibbleton/chains/doughnut/doughnutswim/swim_layer.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {

using namespace rig::ttq_dh;
namespace {

// Heights on the screen's middle line.
constexpr double kRopeTop = 900, kHangingHeight = 350;

constexpr double kGuideEndingMove = 10;
constexpr double kDipDepth = 70;
constexpr Vec2 kOnDeck{0, 100}, kFeet{0, -60};
constexpr int kFootprintZ = 1, kDeckZ = 4;
constexpr double kLeftExit = -75, kRightExit = 1030, kWalkSpeed = 220;

}  // namespace

Diver::Diver(SwimLayer& layer, int id) : DoughnutBase({moves::ttq_tiao_kz}), layer_(layer), id_(id) {}

void Diver::onRender() {
  DoughnutBase::onRender();
  Tools::setNodeName(*this, "doughnut_{}", id_);
  setPosition({screen().width / 2, kRopeTop}).bindTouch();
  ropes_ = layer_.addAt<Ropes>(kZ - 1, position(), *this);
  dropIn();
}

// Also the way back after a drag that found no pool.
void Diver::dropIn() {
  // Hanging begins after the first 0.3 s, so the doughnut can be grabbed while it still bounces.
  // The later turns take 0.5 + 0.5 + 0.3 = 1.3 s, as long as the jump beside them.
  state_ = State::busy;
  laugh_.start(fx::laugh[id_]);
  playEffect(fx::dropIn);
  const Vec2 rest{screen().width / 2, kHangingHeight};
  line(
      together(jumpTo(0.3, rest + Vec2{60, -50}, -30), rotateTo(0.3, 60)),
      [this] {
        state_ = State::hanging;
        layer_.introduce();
      },
      together(jumpTo(1.3, rest, 120, 2), sequence(rotateTo(0.5, -60), rotateTo(0.5, 18), rotateTo(0.3, 0))),
      jumpTo(0.5, rest, 60), [this] { swing(); });
}

void Diver::swing() {
  // This becomes the centre of the swing, so call it at rest; the four moves end there again and
  // the cycle repeats without a jerk.
  const Vec2 rest = position();
  cycle(moveTo(0.6, rest + Vec2{24, 5}), moveTo(0.6, rest), moveTo(0.6, rest + Vec2{-24, 5}),
        moveTo(0.6, rest));
}

Claim Diver::onTouchBegan(const Touch& touch) {
  // jumpOut() sets the state to busy, so the next line declines the touch and no drag follows from
  // the tap.
  if (state_ == State::floating) jumpOut();
  if (state_ != State::hanging) return Claim::decline;
  laugh_.stop();
  hasCreaked_ = false;
  stopAllActions();
  setPosition(touch.position).run(rotateTo(0.1, 0));
  return Claim::swallow;
}

Follow Diver::onTouchMoved(const Touch& touch) {
  if (std::abs(touch.travel().x) > kGuideEndingMove) layer_.endDragGuide();
  if (!std::exchange(hasCreaked_, true)) creak_.start(fx::ropePull);
  setPosition(touch.position);
  Pool* pool = layer_.freePoolAt(position());
  if (!pool) return Follow::keep;
  jumpToPool(*pool);
  // The finger is given up here, since onTouchEnded() would send the diver back to its ropes.
  return Follow::stop;
}

void Diver::onTouchEnded(const Touch&) {
  creak_.stop();
  stopAllActions();
  dropIn();
}

void Diver::jumpToPool(Pool& pool) {
  state_ = State::busy;
  pool_ = pool;
  // Marked before the flight, so the pool is reserved while the diver is in the air; jumpOut()
  // releases it.
  pool.setTaken(true);
  layer_.endDragGuide();
  recordFirstTime(flag::doughnutswimEnd);
  ropes_->release();
  // There is no ground under it to cast a shadow on until it has left the pool.
  hideBone(bones::shadow);
  // The depth changes 0.2 s into the 0.3 s flight, before the diver lands. It then sinks 70,
  // changes its look at the lowest point and rises 70 to the rest point again.
  line(
      perform(moves::ttq_tiao_yb), playing(moves::ttq_tiaos2),
      together(jumpTo(0.3, pool.restPoint(), 150), sequence(delay(0.2), [this] { setZ(Pool::kBatherZ); })),
      [this] { pool_->splash(fx::dive); }, moveBy(0.2, {0, -kDipDepth}), [this] { dip(); },
      moveBy(0.25, {0, kDipDepth}), [this] { surface(); });
}

void Diver::dip() {
  breath(Breath::creamed);
  phaseOne(pool_->colorId());
  layer_.noteDipped(colorId());
}

void Diver::surface() {
  state_ = State::floating;
  run(bob({0, -10}, 0.5, 0.5));
  layer_.noteSurfaced(*this);
}

void Diver::sayHello() {
  waveHand(Wave::creamed);
  line(moveBy(0.5, {0, 30}), moveBy(0.5, {0, -30}), [this] { breath(Breath::creamed); });
}

void Diver::jumpOut() {
  state_ = State::busy;
  unbindTouch();
  stopAllActions();
  pool_->setTaken(false);
  layer_.noteLeaving(*this);
  const Seconds flight = getAnimationTime(moves::ttqcs_tiao_kz);
  line(
      perform(moves::ttqcs_tiao_yb), playing(moves::ttqcs_tiao_kz),
      together(jumpTo(flight, pool_->restPoint() + kOnDeck, 150),
               sequence(delay(flight / 3), [this] { pool_->splash(fx::leapOut); })),
      [this] {
        // The pools lie at two depths, and so do the ways out behind them.
        setZ(kDeckZ - pool_->colorId() % 2);
        showBone(bones::shadow);
      },
      perform(moves::ttqcs_tiao_ld), [this] { layer_.openGuideTimer(); }, perform(moves::ttqcs_dzh),
      [this] { walkOut(); });
}

void Diver::walkOut() {
  const Side side = x() <= screen().width / 2 ? Side::left : Side::right;
  const Vec2 exit =
      offScreen(*this, side, {side == Side::left ? kLeftExit : kRightExit + screen().xOffset, y()});
  walk(side);
  walkSound();
  // Leaves a print at once and then every quarter of walkTime(), beside the way out, until the
  // diver is removed.
  cycle([this] { leaveFootprint(); }, delay(walkTime() / 4));
  line(
      moveTo(distance(position(), exit) / kWalkSpeed, exit), [this] { layer_.countGone(); }, removeSelf());
}

void Diver::leaveFootprint() {
  // The prints belong to the layer, so the last ones can finish fading after the diver has gone.
  auto& print = layer_.addAt<Sprite>(kFootprintZ, pictures::swim_footprint);
  print.setFlipX(armature().isMirrored()).setPosition(position() + kFeet).setColor(pool_->footprintTint());
  print.line(fadeOut(1), removeSelf());
}

}  // namespace nibbleton::doughnut
