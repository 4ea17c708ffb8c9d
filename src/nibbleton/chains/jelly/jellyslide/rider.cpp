#include "nibbleton/chains/jelly/jellyslide/rider.h"

#include "nibbleton/chains/jelly/jellyslide/slide_layer.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {
namespace {

constexpr double kScale = 0.8;
constexpr Vec2 kWaitingSpot{872.6, 316.6};
constexpr double kWalkIn = 200;
constexpr Vec2 kHang{0, -66};
constexpr double kHeadroom = 100;

constexpr Seconds kToFoot = 1.7, kToEnd = 0.2;
/// The ride is over before the blend is: the colour snaps to full as the jelly takes off.
constexpr Seconds kBlendTime = 3;

constexpr double kPullToFree = 120;
constexpr Seconds kHoldToFree = 2;

}  // namespace

void Rider::walkIn() {
  const double way = kWalkIn + screen().xOffset;
  setAnchor({0.5, 0}).setScale(kScale).setPosition(kWaitingSpot + Vec2{way, 0});
  walk(1, Side::left, way / 2);
  walkSound(1);
  plan(getWalkOneTime(), [this] {
    walkParticle(Side::left);
    allowDrag();
    waitForChild();
  });
}

void Rider::allowDrag() {
  add<Drag>(Drag::Definition{
      .area = kOpaquePixels,
      .grip = kHang,
      .bounds = Rect{0, kHang.y, screen().width, screen().height - kHeadroom},
      .onTake =
          [this](Drag&) {
            layer_.guide().stopStandby();
            play("gd_td_kz");
          },
      .onDrop = [this](Drag& drag) { collise(drag); },
      .onHome = [this](Drag&) { waitForChild(); },
  });
}

void Rider::waitForChild() {
  play("gd_huxi");
  layer_.guide().standby();
}

void Rider::wave() {
  play("gd_zs", [this] { waitForChild(); });
  line(delay(0.4), effect(fx::greet));
}

void Rider::collise(Drag& drag) {
  const std::optional<int> no = layer_.seats().take(position());
  if (!no) return;
  no_ = *no;
  drag.settle();
  playInTurn({"gd_td_ld", "gd_huxi"});
  line(sitDown(slide().seat), [this] { layer_.onSeated(); });
}

void Rider::slideDown(Seconds wait) {
  const Action ride =
      sequence(eased(Ease::sineIn, moveTo(kToFoot, slide().foot)), moveTo(kToEnd, slide().end));
  const Action blush =
      tween(ride.duration(), [this, part = ride.duration() / kBlendTime](Node&, double progress) {
        blendColor(no_, progress * part);
      });
  line(
      delay(wait), [this] { startSliding(); }, together(ride, blush), [this] { takeOff(); },
      jumpTo(0.6, slide().carpet, 200), [this] { hitCarpet(); });
}

void Rider::startSliding() {
  play("gd_huaxia_h");
  trails_ = {addParticles(*this, slide().particle, {100, 5}, 1000),
             addParticles(*this, "particle/bianse.plist", {100, 55}, 1000)};
}

void Rider::takeOff() {
  for (const Ref<ParticleSystem>& trail : trails_) trail->stop();
  setColor(no_);
  playInTurn({"gd_tiao_qt", "gd_tiao_kz"});
  playEffect(fx::flyUp);
}

void Rider::hitCarpet() {
  layer_.onHitCarpet();
  setPuddleColor(no_);
  play("gd_huaxia_ld", [this] {
    layer_.onStuck();
    play("gd_zhenz_la");
  });
}

void Rider::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::loopComplete && move == "gd_zhenz_la") layer_.onStruggled();
}

Claim Rider::onTouchBegan(const Touch&) {
  layer_.guide().stopStandby();
  playEffect(fx::drag);
  restartHold();
  return Claim::swallow;
}

Follow Rider::onTouchMoved(const Touch& touch) {
  restartHold();
  const double pull = touch.travel().y;
  if (pull >= kPullToFree) {
    dialUp();
  } else if (pull > 0) {
    setScale({kScale - pull / 400, kScale + pull / 200});
  }
  return Follow::keep;
}

void Rider::onTouchEnded(const Touch& touch) {
  hold_.stop();
  touch.travel().y > 0 ? dialUp() : layer_.onPullFailed();
}

// A finger that only rests on the jelly frees it too.
void Rider::restartHold() {
  hold_.stop();
  hold_ = plan(kHoldToFree, [this] { dialUp(); });
}

void Rider::dialUp() {
  hold_.stop();
  unbindTouch();
  layer_.onPulledOut();
  addParticles(layer_, "particle/baguodong.plist", position(), 1000);
  playEffect(fx::pullOut);
  setScale(kScale);
  const Seconds hop = play("gd_tiao_xl", [this] { walkOut(); }, {.speed = 2}) / 5;
  line(jumpBy(hop, {}, 250), [this] { downParticle(); });
}

void Rider::walkOut() {
  setZ(slide().walkZ);
  walkOff(slide().walkCycles, slide().exit);
  walkSound(slide().footstepCycles);
  plan(getWalkOneTime() * slide().walkCycles / 4, [this] { layer_.countGone(); });
  layer_.guide().standby();
}

}  // namespace nibbleton::jelly
