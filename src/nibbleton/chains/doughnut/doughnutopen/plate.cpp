/*
 * Handles one plate from its fall until its doughnut can be tapped. serve must come before drop,
 * because the lid's callbacks use the doughnut. drop ends by binding the lid, and from then on the
 * pull drives everything: it stretches the plate, pauses the layer's guide, and either springs
 * back or lets the lid fly. The doughnut counts as uncovered when the lid comes free, but takes
 * taps only once the lid has gone.
 */
#include "nibbleton/chains/doughnut/doughnutopen/plate.h"

#include "names/doughnut.h"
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
    : Prop(pictures::open_plate), layer_(layer), landingPoint_(landingPoint) {}

void Plate::onRender() {
  Prop::onRender();
  // Waits exactly one screen height above its landing point. The anchor at the foot also makes the
  // later stretch grow upwards from the counter.
  setAnchor({0.5, 0}).setPosition(landingPoint_ + Vec2{0, screen().height});
  lid_ = addAt<Sprite>(kLidZ, pictures::open_lid).setName("lid").setPosition(kLidAt);
}

Jumper& Plate::serve(Jumper::Definition doughnut) {
  doughnut_ = add<Jumper>(layer_, doughnut);
  doughnut_->setAnchor({0.5, 0}).setPosition(kDoughnutAt);
  Tools::setNodeName(*doughnut_, "doughnut_{}", doughnut.id);
  return *doughnut_;
}

void Plate::drop(Seconds wait, Action landed) {
  // The fall covers one screen height at 7 * 320 = 2240 a second: a height of 640 takes about 0.29
  // seconds. The lid is bound last, so it can't be pulled in the air.
  line(
      delay(wait), moveTo(screen().height / kFallSpeed, landingPoint_), [this] { loadShadow(); },
      effect(fx::land), thump(0.2), std::move(landed), [this] { bindLid(); });
}

void Plate::loadShadow() {
  // Belongs to the layer, not the plate, so it doesn't stretch with the pull. It sits one level
  // below the plate and gets the same thump.
  auto& shadow = layer_.addAt<Sprite>(z() - 1, pictures::open_shadow);
  shadow.setAnchor({0.5, 0}).setPosition(landingPoint_ + kShadowOffset).run(thump(0.2));
}

// A flick from the knob has left the lid by its first move, so where the finger was counts too.
void Plate::bindLid() {
  lid_->add<PullOff>(PullOff::Definition{.rest = kLidAt,
                                         .understood = kLiftSeen,
                                         .free = kLiftFree,
                                         .takesPrevious = true,
                                         .checksEveryMove = false,
                                         .container = *this,
                                         .onLift =
                                             [this](double lift) {
                                               // The stretch follows the lift: 12 gives 1 + 0.2 *
                                               // 12 / 24 = 1.1, and 24, where the lid comes free,
                                               // gives 1.2.
                                               setScale({1, 1 + kStretch * lift / kLiftFree});
                                             },
                                         .onUnderstood = [this] { layer_.closeGuideTimer(); },
                                         .onBack =
                                             [this] {
                                               // The guide was stopped when the pull was
                                               // understood, so a lid that falls back has to start
                                               // it again.
                                               layer_.openGuideTimer();
                                               springBack();
                                             },
                                         .onFree = [this] { lidOut(); },
                                         .onGone =
                                             [this] {
                                               // Both guides are asked for, but the layer starts
                                               // just one: this doughnut is already off the covered
                                               // list, so the hello guide starts if it was the
                                               // last.
                                               layer_.openGuideTimer();
                                               layer_.openSayHelloTimer();
                                               doughnut_->bindTouch();
                                             }});
  layer_.openGuideTimer();
}

void Plate::springBack() { run(bounceBack()); }

void Plate::lidOut() {
  layer_.noteUncovered(*doughnut_);
  playEffect(fx::lidFlies);
  // The lid no longer holds the plate, which is still stretched from the pull.
  springBack();
  doughnut_->sayHi(Jumper::Wave::plain);
}

}  // namespace nibbleton::doughnut
