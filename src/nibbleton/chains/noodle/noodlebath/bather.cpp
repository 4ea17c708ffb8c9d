/*
 * Takes one noodle from the ladder through its bath and out of the scene. Stages follow one
 * another from the ends of actions and animations, while a tap, read against the layer's current
 * part, picks the dive, the straightening or the leap. The layer hears of progress through its
 * report and count calls. The cover sprite made during the dive is used again by the swim and the
 * leap, so the dive has to come first.
 */
#include "nibbleton/chains/noodle/noodlebath/bather.h"

#include "names/doughnut.h"
#include "names/noodle.h"
#include "names/pizza.h"
#include "nibbleton/chains/noodle/noodlebath/bath_layer.h"

namespace nibbleton::noodle {

using namespace rig::mt_dh;
namespace {

constexpr Vec2 kLadderFoot{782.5, 146.4}, kLadderTop{628.7, 279.6}, kQueue{340, 0}, kDivePoint{394.4, 288.6};
constexpr int kLadderSteps = 6;
constexpr PlayOptions kBrisk{.speed = 2};

// From the noodle's position.
constexpr Vec2 kCover{0, -86}, kSmoke{0, 90}, kFeet{0, -60};
constexpr Vec2 kSplashOnCover{75, 120}, kBubblesOnNoodle{51.1, 60.1};
constexpr int kSmokeZ = 5000, kParticleZ = 10000, kFootprintZ = 1;

constexpr double kExitLeft = -200, kExitRight = 1250, kWalkSpeed = 200;
constexpr Color kFootprintColor{80, 173, 199};

/// Down and up by each depth in turn.
Action bobs(Seconds each, std::initializer_list<double> depths) {
  std::vector<Action> steps;
  for (const double depth : depths)
    steps.push_back(sequence(moveBy(each, {0, -depth}), moveBy(each, {0, depth})));
  return sequence(std::move(steps));
}

// Down and up 25, then down and up 10, at 0.2 s a stroke: 0.8 s in all, ending at the height where
// it began.
Action floating() { return bobs(0.2, {25, 10}); }

}  // namespace

void Bather::onRender() {
  SmallNoodle::onRender();
  turnTo(Side::left);
  setPosition(screen().at(kLadderFoot) + kQueue);
  setPosition(offScreen(*this, Side::right, position()));
}

// The ladder.

void Bather::walkToLadder() {
  play(moves::mt_zou, kBrisk);
  line(moveTo(1.5, screen().at(kLadderFoot)), [this] {
    playBreathAction();
    callUp();
  });
}

void Bather::callUp() {
  // The exchange hands back the old flag and leaves it true. The first call finds false and only
  // leaves its mark, the second finds true and starts the climb, whichever side it comes from. A
  // third call would start the climb again.
  if (std::exchange(canUp_, true)) walkUp();
}

void Bather::walkUp() {
  layer_.climbing(*this);
  setPosition(screen().at(kLadderFoot));
  setOnFloor(false);
  const Seconds step = play(moves::mt_zou, kBrisk) / 2;
  run(footsteps(fx::wavyStep, Gait::even(step), kLadderSteps));
  line(moveTo(1.7, screen().at(kLadderTop)), [this] {
    // Touch is bound only here, so a tap during the climb does nothing.
    bindTouch();
    playBreathAction();
    layer_.guide().standby();
  });
}

void Bather::waveFromLadder() {
  waveHello([this] { layer_.guide().standby(); });
}

Claim Bather::onTouchBegan(const Touch&) {
  // Each tap uses up the binding, so a second one cannot start the same move while it runs. The
  // part is read after tapped returns, so a change of part made in there counts for this very tap.
  unbindTouch();
  layer_.tapped(*this);
  switch (layer_.part()) {
    case BathLayer::Part::dive: play(moves::mt_tiao1, [this] { jumpDown(); }); break;
    case BathLayer::Part::straighten: straighten(); break;
    case BathLayer::Part::leapOut:
      stopAllActions();
      play(moves::mt_qt, [this] { jumpOut(); });
      break;
  }
  return Claim::swallow;
}

// The dive.

void Bather::jumpDown() {
  playInTurn({moves::mt_kz1, moves::mt_kz2});
  playEffect(layer_.nextCheer());
  const Action dip = sequence(moveBy(0.1, {0, -60}), delay(0.1), moveBy(0.2, {0, 60}));
  line(
      jumpTo(0.7, screen().at(kDivePoint), 100), [this] { splashIn(); }, dip, floating(), [this] { swim(); });
  // The jump lasts 0.7 s, so the cover is there 0.2 s before splashIn sets off particles on it.
  // With a delay beyond the jump, splash would meet an empty handle.
  plan(0.5, [this] {
    cover_ = parent()->addAt<Sprite>(place_.depth + 2, pictures::bath_cover);
    cover_->setPosition(screen().at(kDivePoint) + kCover);
  });
}

void Bather::splashIn() {
  turnTo(place_.facing);
  setZ(place_.depth);
  play(moves::mt_ld2);
  playEffect(fx::dive);
  splash();
  layer_.countDive();
}

void Bather::splash() { addParticles(*cover_, "particle/tiaoshui.plist", kSplashOnCover, kParticleZ); }

void Bather::swim() {
  constexpr Seconds kTime = 0.7;
  soak();
  // As a child of the noodle the cover travels with it, but would tilt with it too. The opposite
  // turn over the same time keeps it level: for a turn of 20, 20 - 20 = 0.
  Tools::changeParentInPlace(*cover_, *this, 1);
  cover_->run(rotateTo(kTime, -place_.turn));
  line(together(sinTo(kTime, screen().at(place_.at), 5, 1), rotateTo(kTime, place_.turn)),
       [this] { layer_.settled(*this); });
  // Counted as the swim begins; settled follows 0.7 s later, once the noodle is in its place.
  layer_.countSwimmer();
}

// In the water.

void Bather::soak() {
  // Starts itself over when the third move ends, which makes a loop of the three.
  playInTurn({moves::mt_xs1, moves::mt_xs2, moves::mt_xs3}, [this] { soak(); });
}

void Bather::blowBubbles() { addParticles(*this, "particle/enjoy.plist", kBubblesOnNoodle, kParticleZ); }

void Bather::leaveCoverInPool() {
  // The counter-turn must stop before the rotation is set to 0, or it would go on tilting the
  // cover. One above the noodle's depth keeps the water in front of it.
  cover_->stopAllActions();
  Tools::changeParentInPlace(*cover_, *parent(), place_.depth + 1);
  cover_->setRotation(0);
}

void Bather::waveFromWater() {
  playEffect(fx::hi);
  run(floating());
  play(moves::mt_dzh2, [this] {
    soak();
    layer_.guide().standby();
  });
}

void Bather::straighten() {
  // The body changes at the bottom of the dunk. The smoke belongs to the layer, so it stays where
  // it burst while the noodle rises again.
  const Action change = [this] {
    straightenBody();
    layer_.addAt<Sprite>(kSmokeZ, pizza::pictures::open_smoke_1)
        .setPosition(worldPosition() + kSmoke)
        .setScale(0.5)
        .line(image("pizza/open/smoke/", 5, 5 * kTick), removeSelf());
    layer_.countStraightened();
  };
  line(moveBy(0.15, {0, -100}), effect(fx::straighten), change, moveBy(0.15, {0, 100}), bobs(0.15, {10, 3}));
}

// The way out.

void Bather::jumpOut() {
  play(moves::mt_kz2);
  splash();
  playEffect(fx::leapOut);
  playEffect(layer_.nextCheer());
  const auto& [control1, control2, end, z] = place_.leap;
  line(bezierTo(0.7, screen().at(control1), screen().at(control2), screen().at(end)), [this] {
    cover_.remove();
    setOnFloor(true);
    play(moves::mt_ld1, [this] { walkOut(); });
  });
  // Runs beside the leap. The depth changes 0.2 s into the flight, and the turn back to upright
  // ends at 0.2 + 0.5 = 0.7 s, just as the noodle lands.
  line(
      delay(0.2), [this] { setZ(place_.leap.z); }, rotateTo(0.5, 0));
}

void Bather::walkOut() {
  turnTo(place_.exit);
  const Seconds stride = play(moves::mt_zou);
  walkSound();
  cycle([this] { leaveFootprint(); }, delay(stride / 4));
  const Vec2 exit = offScreen(*this, place_.exit, {place_.exit == Side::left ? kExitLeft : kExitRight, y()});
  // The time comes from the distance, so the pace is the same from any landing point: 600 to go
  // takes 3 s.
  line(moveTo(distance(position(), exit) / kWalkSpeed, exit), removeSelf());
  plan(0.7, [this] {
    stopFootsteps();
    layer_.countGone();
  });
}

void Bather::leaveFootprint() {
  // The print goes to the parent, not the noodle, so it stays behind on the floor while it fades.
  parent()
      ->addAt<Sprite>(kFootprintZ, doughnut::pictures::swim_footprint)
      .setPosition(position() + kFeet)
      .setColor(kFootprintColor)
      .line(fadeOut(1), removeSelf());
}

}  // namespace nibbleton::noodle
