#include "nibbleton/chains/doughnut/doughnutopen/plate.h"

#include "nibbleton/chains/doughnut/doughnutopen/open_layer.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr Vec2 kLidAt{95, 144}, kDoughnutAt{94, 70}, kShadowOffset{0, -20};
constexpr int kLidZ = 10;
constexpr double kFallSpeed = 7 * 320;

/// How far the lid has risen when the guide ends, and when it flies.
constexpr double kLiftSeen = 10, kLiftFree = 24;
constexpr double kStretch = 0.2;

}  // namespace

Plate::Plate(OpenLayer& layer, Vec2 landingPoint)
    : Prop("doughnut/open/plate.png"), layer_(layer), landingPoint_(landingPoint) {}

void Plate::onRender() {
  Prop::onRender();
  setAnchor({0.5, 0}).setPosition(landingPoint_ + Vec2{0, screen().height});
  lid_ = addAt<Sprite>(kLidZ, "doughnut/open/lid.png").setName("lid").setPosition(kLidAt);
}

Jumper& Plate::serve(Jumper::Definition doughnut) {
  doughnut_ = add<Jumper>(layer_, doughnut);
  doughnut_->setAnchor({0.5, 0}).setPosition(kDoughnutAt);
  Tools::setNodeName(*doughnut_, "doughnut_{}", doughnut.id);
  return *doughnut_;
}

void Plate::drop(Seconds wait, Action landed) {
  line(
      delay(wait), moveTo(screen().height / kFallSpeed, landingPoint_), [this] { loadShadow(); },
      effect(fx::land), thump(0.2), std::move(landed), [this] { bindLid(); });
}

void Plate::loadShadow() {
  auto& shadow = layer_.addAt<Sprite>(z() - 1, "doughnut/open/shadow.png");
  shadow.setAnchor({0.5, 0}).setPosition(landingPoint_ + kShadowOffset).run(thump(0.2));
}

void Plate::bindLid() {
  lid_->bindTouch({.moved =
                       [this](const Touch& touch) {
                         pullLid(touch);
                         return Follow::keep;
                       },
                   .ended = [this](const Touch&) { dropLid(); }});
  layer_.openGuideTimer();
}

// A flick from the knob has left the lid by its first move, so where the finger was counts too.
void Plate::pullLid(const Touch& touch) {
  if (touch.delta().y <= 0 || !(lid_->isTouchOpaque(touch.position) || lid_->isTouchOpaque(touch.previous)))
    return;
  stopAllActions();
  const double lift = lid_->shift({0, touch.delta().y}).y() - kLidAt.y;
  if (lift >= kLiftSeen) layer_.closeGuideTimer();
  if (lift > kLiftFree) return lidOut();
  setScale({1, 1 + kStretch * lift / kLiftFree});
}

void Plate::dropLid() {
  lid_->line(moveTo(0.02, kLidAt), [this] {
    layer_.openGuideTimer();
    springBack();
  });
}

void Plate::springBack() { run(bounceBack()); }

void Plate::lidOut() {
  lid_->unbindTouch();
  layer_.noteUncovered(*doughnut_);
  playEffect(fx::lidFlies);
  springBack();
  doughnut_->sayHi(Jumper::Wave::plain);
  lid_->line(
      together(moveBy(0.5, {0, 720}), rotateBy(0.5, 360)),
      [this] {
        layer_.openGuideTimer();
        layer_.openSayHelloTimer();
        doughnut_->bindTouch();
      },
      removeSelf());
}

}  // namespace nibbleton::doughnut
