/*
 * Takes one cookie from the right edge over the bar and out on the left. climb() brings it onto
 * the board; after the tap, jump() leads into one of two paths: soar() and landWell() for the
 * round ones, tumble() and crash() for the brittle. Both paths call the layer's walkIn() once and
 * meet in walkOut(), which the layer counts to end the scene.
 */
#include "nibbleton/chains/cookies/cookiesjump/jumper.h"
#include "names/cookies.h"

#include "nibbleton/chains/cookies/cookiesjump/jump_layer.h"
#include "nibbleton/chains/cookies/cookiesjump/springboard.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {

using namespace rig::bgn_guge;
namespace {

/// The way up the board.
struct Climb {
  Vec2 foot;
  Vec2 control1;
  Vec2 control2;
  Vec2 top;
};

// By id less one.
constexpr std::array kClimbs{
    Climb{{919.9, 244.8}, {917.1, 243.2}, {835.3, 309.5}, {750.3, 307.1}},
    Climb{{929.9, 244.8}, {931.1, 255.2}, {839.3, 318.5}, {750.3, 307.1}},
    Climb{{919.9, 261.3}, {936.5, 271.8}, {865.4, 326.9}, {741.4, 325.4}},
};

constexpr double kScale = 1.5;
constexpr Vec2 kRunUp{200, 0}, kSink{0, -12};
// A crash comes down 40 short of a clean landing and from a flatter arc.
constexpr Vec2 kCleanLanding{127.1, 198.5}, kCrashLanding{167.1, 198.5};
constexpr double kCleanHeight = 220, kCrashHeight = 160;
constexpr Seconds kFlightTime = 1, kPanicAt = 0.35;

}  // namespace

void Jumper::climb() {
  // at() throws for an id above 3, so a further id needs its own entry.
  const auto& [foot, control1, control2, top] = kClimbs.at(id() - 1);
  Tools::setNodeName(*this, "cookies{}", no());
  setScale(kScale).setPosition(screen().at(foot) + kRunUp);
  // offScreen() works from the position just set, which is why it is set twice.
  setPosition(offScreen(*this, Side::right, position()));
  line(moveTo(1, screen().at(foot)),
       bezierTo(1.5, screen().at(control1), screen().at(control2), screen().at(top)),
       playing(prefixed(moves::huxi)));
}

void Jumper::jump() {
  layer_.springboard().press();
  // The cookie sinks by the same 12 as the spring, so it stays on the board. The board snaps back
  // 0.17 s after the take-off.
  line(
      moveBy(Springboard::kPressTime, kSink), [this] { takeOff(); }, delay(0.17),
      [this] { layer_.springboard().release(); });
}

void Jumper::takeOff() {
  jumpSound();
  if (isBrittle()) {
    animalPlay(random().between(1, 2) == 1 ? moves::qt1 : moves::qt2, [this] { tumble(); });
  } else {
    play(ownMove(moves::qt1), [this] { soar(); });
  }
}

void Jumper::soar() {
  play(ownMove(moves::kz1));
  line(effect(fx::flight), jumpTo(kFlightTime, screen().at(kCleanLanding), kCleanHeight),
       [this] { landWell(); });
}

void Jumper::landWell() {
  playEffect(fx::landWhole);
  layer_.announce(*this);
  playInTurn({ownMove(moves::ld1), prefixed(moves::js)}, [this] { walkOut(); });
  // The next cookie sets out while this one still plays its landing.
  layer_.walkIn();
}

// It either starts well and then flails, or spins out of control all the way.
void Jumper::tumble() {
  const bool flails = random().between(1, 2) == 1;
  // Flailing fits any length, but the spin has to end as it hits the ground, so its move sets the
  // flight time.
  const Seconds time = flails ? kFlightTime : getBoneTime(moves::kz2);
  animalPlay(flails ? moves::kz1 : moves::kz2);
  line(effect(fx::flight), jumpTo(time, screen().at(kCrashLanding), kCrashHeight), [this] { crash(); });
  // The successor is called in mid-flight here, not at the landing.
  plan(kPanicAt, [this, flails] {
    if (flails) animalPlay(moves::kz1_1);
    layer_.walkIn();
  });
}

void Jumper::crash() {
  playEffect(fx::crack);
  layer_.announce(*this);
  debris(false);
  addParticles(*this, id() == 1 ? "particle/fangsui.plist" : "particle/aixinsui.plist", {50, 50}, 1000);
  // The crumbs appear only when the cookie has got up again.
  playInTurn({prefixed(moves::ld1), prefixed(moves::paqilai)}, [this] {
    layer_.loadDebris(id());
    walkOut();
  });
}

void Jumper::walkOut() {
  walkOff(2, Side::left, 250, isBrittle() ? moves::zou1 : moves::zou);
  walkSound(1);
  // Counted as the walk begins, not when it has left the screen.
  layer_.countOut(*this);
}

}  // namespace nibbleton::cookies
