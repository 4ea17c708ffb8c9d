/*
 * Takes one slice from the right edge of the screen to its waiting place, then down the slide in
 * one of four ways, and drops it into the toaster. A tap starts the ride that `path_` names. The
 * rides are built from the same few steps, and each ends in `enterBox`, which reports to the layer
 * and removes the slice. Poses and movement run side by side, so their times have to add up to the
 * same length wherever one waits for the other.
 */
#include "nibbleton/chains/bread/breadbake/rider.h"

#include "names/bread.h"
#include "nibbleton/chains/bread/breadbake/slide_layer.h"
#include "nibbleton/chains/bread/footsteps.h"

namespace nibbleton::bread {

using namespace rig::ts_guge;
namespace {

constexpr double kScale = 0.5;
constexpr Vec2 kWaiting{807, 390.7};
constexpr Vec2 kSlideTop{704.8, 353.2}, kSlideMiddle{545.0, 317.9}, kSlideEnd{283.3, 211.1};
constexpr Vec2 kBellyTop{683.5, 344.4}, kBellyEnd{310.8, 207.8};
constexpr Vec2 kAboveToaster{113.9, 276.2};
/// From the screen's left edge, which is the wall.
constexpr Vec2 kWall{57.5, 250.7};
constexpr Vec2 kOffWall1{126.7, 272.3}, kOffWall2{116.5, 158.2}, kOverSlot{112.5, 174.2};

struct Bounce {
  Vec2 to;
  double height;
  Seconds time;
  double turn;
  // Where the crumbs burst, apart from the landing point: the first bounce lands at 725.1, 368.1
  // and its crumbs show 50 further left and 40 lower.
  Vec2 crumbs;
};

// The turns add up. With the 15 degrees of `leanBack` the slice ends at -15 - 100 - 45 - 45 =
// -205, and `hopAboveToaster` then brings it back to 0.
constexpr std::array kBounces{
    Bounce{.to = {725.1, 368.1}, .height = 80, .time = 0.6, .turn = -100, .crumbs = {675.1, 328.1}},
    Bounce{.to = {527.7, 329.4}, .height = 100, .time = 0.6, .turn = -45, .crumbs = {467.7, 289.4}},
    Bounce{.to = {326.5, 258.9}, .height = 100, .time = 0.5, .turn = -45, .crumbs = {306.5, 228.9}},
};

constexpr auto kTrail = "particle/huati.plist";
constexpr int kTrailZ = 10000;
/// A slice that leans back leaves the shelf this much before its crouch ends.
constexpr Seconds kEarlyLeap = 0.2;

}  // namespace

void Rider::onRender() {
  Slice::onRender();
  setScale(kScale).setPosition(screen().at(kWaiting));
  setPosition(offScreen(*this, Side::right));
  walkIn();
}

// The tap is bound on arrival, so a tap on a walking slice does nothing. The walk's time grows
// with the screen's side offset: 0.75 s at an offset of 0, 1 s at 50.
void Rider::walkIn() {
  turnTo(Side::left);
  run(footsteps(2, play(moves::ts_zoulu) - kFootstepLead));
  line(moveTo((150 + screen().xOffset) / 200, screen().at(kWaiting)), [this] {
    turnTo(Side::right);
    bindPress([this] { startDown(); });
    rest();
  });
}

// Starts the guide's wait again. `greet` ends here too, so an invitation that goes unanswered can
// be repeated.
void Rider::rest() {
  play(moves::ts_hx);
  layer_.guide().standby();
}

void Rider::greet() {
  playEffect(fx::greet);
  play(moves::ts_dzh, [this] { rest(); });
}

// Touch goes first: a second tap during the ride would start another ride on top of it.
void Rider::startDown() {
  unbindTouch();
  layer_.guide().stopStandby();
  switch (path_) {
    case Path::seated: return rideSeated();
    case Path::belly: return rideOnBelly();
    case Path::tumble: return collisionRotate();
    case Path::wallBounce: return rideIntoWall();
  }
}

// The four ways down.

void Rider::rideSeated() {
  // Held by value in the callbacks below, since they run long after this method has returned.
  const Callback flyOff = [this] {
    play(moves::ts_hfxh);
    addParticles(*this, kTrail, {0, -85}, kTrailZ);
    line(hopAboveToaster(0.4, 80), [this] { enterBox(); });
  };
  playEffect(fx::laugh[1]);
  hopOntoSlide();
  takeOff([this, flyOff] {
    playEffect(fx::ride);
    slideSeated([this, flyOff] { play(moves::ts_hf, flyOff, {.speed = 2}); });
  });
}

void Rider::rideOnBelly() {
  playEffect(fx::laugh[2]);
  playEffect(fx::bellyRide);
  // The lean ends `kEarlyLeap` before the crouch does and the flight lasts that much longer, so
  // both tracks still end together. With a crouch of 0.6 s and a jump of 0.5 s, lean and flight
  // take 0.4 + 0.7 = 1.1 s, which is when `takeOff` calls its callback.
  const Seconds flight = getAnimationTime(moves::ts_tiao) + kEarlyLeap;
  line(leanBack(), together(jumpTo(flight, screen().at(kBellyTop), 80), rotateBy(flight, 70)));
  takeOff([this] {
    // The slice lies at -15 + 70 = 55 degrees by now, and the trail is turned back by as much.
    const Ref<Node> trail = addParticles(*this, kTrail, {280, 175}, kTrailZ).setRotation(-55);
    line(
        moveTo(0.8, screen().at(kBellyEnd)), [trail] { trail.remove(); }, playing(moves::ts_hfxh),
        hopAboveToaster(0.4, 50), [this] { enterBox(); });
  });
}

void Rider::collisionRotate() {
  playEffect(fx::tumbleCry);
  playEffect(fx::tumble);
  // No callback here: the poses only accompany the line below, which leads to the toaster by
  // itself.
  takeOff({});
  std::vector<Action> bounces;
  bounces.reserve(kBounces.size());
  for (const Bounce& bounce : kBounces) {
    bounces.push_back(sequence(together(jumpTo(bounce.time, screen().at(bounce.to), bounce.height),
                                        rotateBy(bounce.time, bounce.turn)),
                               [this, bounce] { layer_.showCrumbs(screen().at(bounce.crumbs)); }));
  }
  line(leanBack(), sequence(bounces), hopAboveToaster(0.45, 50), [this] { enterBox(); });
}

void Rider::rideIntoWall() {
  hopOntoSlide();
  takeOff([this] { slideSeated([this] { triangle(); }); },
          sequence(effect(fx::wallRide), effect(fx::laugh[3])));
}

// What they are made of.

void Rider::takeOff(Callback landed, Action launched) {
  play(moves::ts_qt, [this, landed = std::move(landed), launched = std::move(launched)] {
    run(launched);
    play(moves::ts_tiao, landed);
  });
}

// Lasts exactly as long as the two poses of `takeOff`, so it must start together with them for the
// slice to touch the slide when `landed` runs.
void Rider::hopOntoSlide() {
  run(jumpTo(getAnimationTime(moves::ts_qt) + getAnimationTime(moves::ts_tiao), screen().at(kSlideTop), 80));
}

void Rider::slideSeated(Callback atEnd) {
  const Ref<Node> trail = addParticles(*this, kTrail, {195, 23}, -1);
  line(
      playing(moves::ts_ld1), moveTo(0.5, screen().at(kSlideMiddle)), playing(moves::ts_hua),
      moveTo(0.6, screen().at(kSlideEnd)), [trail] { trail.remove(); }, std::move(atEnd));
}

Action Rider::leanBack() const {
  const Seconds time = getAnimationTime(moves::ts_qt) - kEarlyLeap;
  return together(moveBy(time, {-20, 0}), rotateBy(time, -15));
}

Action Rider::hopAboveToaster(Seconds time, double height) const {
  return together(jumpTo(time, screen().at(kAboveToaster), height), rotateTo(time, 0));
}

// `kWall` is used without `screen().at`, because it is measured from the screen's edge; the points
// of the rebound lie in the scene and are converted.
void Rider::triangle() {
  const Action rebound =
      bezierTo(0.2, screen().at(kOffWall1), screen().at(kOffWall2), screen().at(kOverSlot));
  play(moves::ts_hfxh);
  line(
      together(rotateBy(0.1, -40), moveTo(0.25, kWall)), [this] { layer_.showCrumbs(kWall); },
      together(rotateTo(0.1, -10), rebound),
      [this] {
        hideHand();
        enterBox();
      });
}

// Or they would stick out of the slot.
void Rider::hideHand() {
  for (BoneName name : {bones::ts_zshoubi, bones::ts_zshou, bones::ts_yshoubi, bones::ts_yshou})
    hideBone(name);
}

// The layer is told at the start of the drop, so the next slice may already be walking in while
// this one sinks. The hands vanish halfway through the 0.4 s.
void Rider::enterBox() {
  play(moves::ts_ld2);
  layer_.isEnding();
  plan(0.2, [this] { hideHand(); });
  line(moveBy(0.4, {0, -300}), removeSelf());
}

}  // namespace nibbleton::bread
