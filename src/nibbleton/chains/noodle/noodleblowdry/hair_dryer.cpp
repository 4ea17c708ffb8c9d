/*
 * Blows on at most one noodle while it is held. Taking it starts the motor, the air and a loop
 * that picks a target each frame and tells the whole batch who is hit; dropping it stops them all.
 * The drag is made 0.6 s after enter, and goBack and out use it, so they must come later.
 */
#include "nibbleton/chains/noodle/noodleblowdry/hair_dryer.h"

#include "nibbleton/chains/noodle/noodleblowdry/blowdry_layer.h"
#include "nibbleton/chains/noodle/noodleblowdry/wet_noodle.h"

namespace nibbleton::noodle {
namespace {

constexpr Vec2 kPlace{859.1, 144.5}, kAway{500, 0}, kHandle{0.75, 0.3}, kNozzle{8, 145};
constexpr double kScale = 0.9;
/// The nozzle is best this far to the right of a noodle's middle.
constexpr double kBestDistance = 100;

}  // namespace

void HairDryer::onRender() {
  Prop::onRender();
  setAnchor(kHandle).setScale(kScale).setPosition(screen().at(kPlace) + kAway);
  Tools::setNodeName(*this, "hairDryer");
}

void HairDryer::enter() {
  playEffect(fx::slideIn);
  run(eased(Ease::elasticOut, moveTo(1, screen().at(kPlace)), 0.8));
  plan(0.6, [this] { becomeReady(); });
}

void HairDryer::becomeReady() {
  drag_ = add<Drag>(Drag::Definition{.area = {.rectFactor = {1.2, 1.2}},
                                     .guide = &guide_,
                                     .grip = std::nullopt,
                                     .home = screen().at(kPlace),
                                     .homeScale = 1,
                                     .homeTime = 0.3,
                                     .onTake = [this](Drag&) { switchOn(); },
                                     .onDrop = [this](Drag&) { switchOff(); }});
  guide_.standby();
}

void HairDryer::showPulse() {
  cycle(delay(1), effect(fx::pulse), repeat(2, sequence(scaleTo(0.1, 1.1), scaleTo(0.1, kScale))));
}

void HairDryer::switchOn() {
  motor_.start(fx::dryer);
  air_ = addParticles(*this, "particle/hotair.plist", kNozzle, -1);
  blowing_ = everyFrame([this] { blowOn(aimedAt()); });
}

void HairDryer::switchOff() {
  motor_.stop();
  blowing_.stop();
  // goBack and out come through here too, perhaps when the dryer is not held, so there may be no
  // air to stop.
  if (air_) air_->stop();
  // An empty target matches no noodle, so each one is told that the air is off. The loop has to be
  // stopped before this, or its next frame could pick a target again.
  blowOn({});
}

Ref<WetNoodle> HairDryer::aimedAt() const {
  const auto miss = [this](const Node& noodle) {
    // For a noodle at 400 the nozzle is best at 500; at 530 the miss is 30.
    return std::abs(noodle.x() + kBestDistance - toWorld(kNozzle).x);
  };
  Ref<WetNoodle> best;
  for (const Ref<WetNoodle>& noodle : layer_.noodles()) {
    if (!noodle || !noodle->needsDrying() || !noodle->colliseRect().intersects(worldBox())) continue;
    // On a tie the earlier noodle keeps its place.
    if (!best || miss(*noodle) < miss(*best)) best = noodle;
  }
  return best;
}

void HairDryer::blowOn(const Ref<WetNoodle>& target) {
  for (const Ref<WetNoodle>& noodle : layer_.noodles()) {
    if (noodle) noodle->setBlown(noodle == target);
  }
  target ? squeals_.start(fx::blown) : squeals_.stop();
}

void HairDryer::goBack() {
  switchOff();
  drag_->goHome();
}

void HairDryer::out() {
  switchOff();
  drag_->settle();
  line(effect(fx::slideOut), eased(Ease::sineIn, moveTo(0.6, screen().at(kPlace) + kAway)));
}

}  // namespace nibbleton::noodle
