/*
 * Takes one jelly through the slide step: in from the right, onto a seat, down the slide, into the
 * carpet and out again by the child's hand. Most stages start from the end of the animation before
 * them. The jelly reports its progress to SlideLayer, which in turn calls slideDown() when the
 * seats are full and binds the touches when all the jellies are stuck. Once it is seated, its seat
 * number picks both the path and the colour.
 */
#include "nibbleton/chains/jelly/jellyslide/rider.h"

#include "names/jelly.h"
#include "nibbleton/chains/jelly/jellyslide/slide_layer.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {

using namespace rig::gd_sg1;
namespace {

constexpr double kScale = 0.8;
constexpr Vec2 kWaitingSpot{872.6, 316.6};
constexpr double kWalkIn = 200;
constexpr Vec2 kHang{0, -66};

constexpr Seconds kToFoot = 1.7, kToEnd = 0.2;
/// The ride is over before the blend is: the colour snaps to full as the jelly takes off.
constexpr Seconds kBlendTime = 3;

constexpr double kPullToFree = 120;
/// A pulled jelly loses 1 of scale in width for each 400 px of pull, and gains 1 in height for each 200.
constexpr double kPullToThin = 400, kPullToStretch = 200;
constexpr Seconds kHoldToFree = 2;
constexpr double kAirbornePart = 0.2;
/// The part of its walk cycles after which a jelly counts as gone: the fade begins while the last one leaves.
constexpr double kGoneAfter = 0.25;

}  // namespace

Rider::Rider(SlideLayer& layer) : Sitter(layer.seats(), layer.guide(), moves::gd_huxi), layer_(layer) {}

void Rider::walkIn() {
  const double way = kWalkIn + screen().xOffset;
  // With the anchor at the feet, the stretch of a pulled jelly grows upwards and the feet stay in
  // the carpet.
  setAnchor({0.5, 0}).setScale(kScale).setPosition(kWaitingSpot + Vec2{way, 0});
  walk(1, Side::left, way / 2);
  walkSound(1);
  // The drag is added only after the walk, so the child cannot pick up a jelly that is still on
  // its way in.
  plan(getWalkOneTime(), [this] {
    walkParticle(Side::left);
    allowDrag({.area = kOpaquePixels, .grip = kHang});
    waitForChild();
  });
}

void Rider::onSeated() { layer_.onSeated(); }

void Rider::slideDown(Seconds wait) {
  const Action ride =
      sequence(eased(Ease::sineIn, moveTo(kToFoot, slide().foot)), moveTo(kToEnd, slide().end));
  // The ride lasts 1.7 + 0.2 = 1.9 s and the blend 3 s, so the colour has come to about 63% when
  // the slide ends. takeOff() then sets it in full.
  const Action blush =
      tween(ride.duration(), [this, part = ride.duration() / kBlendTime](Node&, double progress) {
        blendColor(seatNo(), progress * part);
      });
  line(
      delay(wait), [this] { startSliding(); }, together(ride, blush), [this] { takeOff(); },
      jumpTo(0.6, slide().carpet, 200), [this] { hitCarpet(); });
}

void Rider::startSliding() {
  play(moves::gd_huaxia_h);
  trails_ = {addParticles(*this, slide().particle, {100, 5}, 1000),
             addParticles(*this, "particle/bianse.plist", {100, 55}, 1000)};
}

void Rider::takeOff() {
  for (const Ref<ParticleSystem>& trail : trails_) trail->stop();
  setColor(seatNo());
  playInTurn({moves::gd_tiao_qt, moves::gd_tiao_kz});
  playEffect(fx::flyUp);
}

void Rider::hitCarpet() {
  layer_.onHitCarpet();
  setPuddleColor(seatNo());
  play(moves::gd_huaxia_ld, [this] {
    // The report comes when the landing move ends, not at the touch of the carpet, so the last
    // jelly has finished landing before the layer counts all four as stuck.
    layer_.onStuck();
    play(moves::gd_zhenz_la);
  });
}

void Rider::movementHandler(MoveEvent event, const std::string& move) {
  // The struggling move loops, so this reports again and again; the layer picks the moment at
  // which it counts.
  if (event == MoveEvent::loopComplete && move == moves::gd_zhenz_la) layer_.onStruggled();
}

Claim Rider::onTouchBegan(const Touch&) {
  layer_.guide().stopStandby();
  playEffect(fx::drag);
  // The two seconds start anew at the touch and at each move, so only a finger that keeps still
  // for that long frees the jelly by resting.
  restartHold();
  return Claim::swallow;
}

Follow Rider::onTouchMoved(const Touch& touch) {
  restartHold();
  const double pull = touch.travel().y;
  if (pull >= kPullToFree) {
    pullOut();
  } else if (pull > 0) {
    // A pull of 60 gives a width of 0.8 - 0.15 = 0.65 and a height of 0.8 + 0.3 = 1.1. Just short
    // of 120, where the jelly comes free, they are near 0.5 and 1.4.
    setScale({kScale - pull / kPullToThin, kScale + pull / kPullToStretch});
  }
  return Follow::keep;
}

void Rider::onTouchEnded(const Touch& touch) {
  hold_.stop();
  // Let go after any upward pull, however short, the jelly comes out. A plain tap or a downward
  // pull brings up the hint instead.
  if (touch.travel().y > 0) return pullOut();
  layer_.showHowToPull();
}

// A finger that only rests on the jelly frees it too.
void Rider::restartHold() {
  hold_.stop();
  hold_ = plan(kHoldToFree, [this] { pullOut(); });
}

void Rider::pullOut() {
  // A pull, a release and the hold timer all lead here. The timer is stopped first so that it
  // cannot free the same jelly again and count it twice.
  hold_.stop();
  // This also takes the jelly out of the pull hint, which looks for jellies whose touches are
  // bound.
  unbindTouch();
  layer_.onPulledOut();
  addParticles(layer_, "particle/baguodong.plist", position(), 1000);
  playEffect(fx::pullOut);
  setScale(kScale);
  const Seconds moveLength = play(moves::gd_tiao_xl, [this] { walkOut(); }, {.speed = 2});
  // The hop has no offset, so the jelly comes down where it stood.
  line(jumpBy(moveLength * kAirbornePart, {}, 250), [this] { downParticle(); });
}

void Rider::walkOut() {
  setZ(slide().walkZ);
  walkOff(slide().walkCycles, slide().exit);
  walkSound(slide().footstepCycles);
  // With 6 walk cycles the jelly counts as gone after 1.5 of them, with 3 after 0.75. The walk
  // itself goes on meanwhile.
  plan(getWalkOneTime() * slide().walkCycles * kGoneAfter, [this] { layer_.countGone(); });
  layer_.guide().standby();
}

}  // namespace nibbleton::jelly
