/*
 * Slides a bottle in from the right and lets it pour while a finger drags it. The first move of a
 * touch tips it, and every move asks the layer which doughnut is below and feeds that one, which
 * then goes on filling by itself until it is full or the touch ends. Both letting go and out()
 * pass through putBack(), which clears the touch, the sound and the beads.
 */
#include "nibbleton/chains/doughnut/doughnutsugar/bottle.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutsugar/catcher.h"
#include "nibbleton/chains/doughnut/doughnutsugar/sugar_layer.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr Vec2 kHome{840, 95}, kMouth{94, 161}, kGrip{0, 20};
constexpr double kScale = 0.95, kTilt = -135;
/// The finger counts up to this far from the top of the screen.
constexpr double kHeadroom = 120;

Action springTo(Vec2 position) { return eased(Ease::elasticOut, moveTo(0.8, position), 0.8); }

}  // namespace

Bottle::Bottle(SugarLayer& layer) : Prop(pictures::addsugar_bottle), layer_(layer) {}

Vec2 Bottle::home() const { return screen().at(kHome); }

void Bottle::onRender() {
  Prop::onRender();
  Tools::setNodeName(*this, "bottle");
  pourRect_ = Tools::loadHelpRect(*this, {90, 255}, {130, 60}).setOpacity(0);
  setScale(kScale);
  setPosition(offScreen(*this, Side::right, home() + Vec2{300, 0}));
  line(effect(fx::slideIn), springTo(home()), [this] {
    bindTouch();
    guide_.standby();
  });
}

Claim Bottle::onTouchBegan(const Touch&) {
  guide_.stopStandby();
  playEffect(fx::drag);
  return Claim::swallow;
}

Follow Bottle::onTouchMoved(const Touch& touch) {
  // On a screen 768 high a finger at y 700 counts as 648, and the grip puts the bottle at 668.
  setPosition(Rect{0, 0, screen().width, screen().height - kHeadroom}.clamp(touch.position) + kGrip);
  if (!beads_) tip();
  Catcher* doughnut = layer_.doughnutUnder(*pourRect_);
  // The sound comes first: the last beads send the bottle away, and that must end it.
  doughnut ? pouring_.start(fx::pourSugar) : pouring_.stop();
  if (doughnut) doughnut->catchSugar();
  return Follow::keep;
}

void Bottle::tip() {
  run(rotateTo(0.1, kTilt));
  beads_ = addParticles(*this, "particle/sugar/daocaizhen.plist", kMouth, -1);
  // Turned back by the bottle's own tilt, 135 against -135, so the beads keep their upright
  // direction.
  beads_->setRotation(-kTilt);
}

void Bottle::onTouchEnded(const Touch&) {
  layer_.stopFilling();
  guide_.standby();
  line(putBack(), [this] { bindTouch(); });
}

// The stops run while the caller is still building its line, so they do not end the glide returned
// here. Emptying beads_ lets the next drag tip the bottle again.
Action Bottle::putBack() {
  unbindTouch();
  stopAllActions();
  pouring_.stop();
  if (const auto beads = std::exchange(beads_, nullptr)) beads->stop();
  return together(rotateTo(0.1, 0), moveTo(0.1, home()));
}

void Bottle::out() {
  playEffect(fx::slideOut);
  line(putBack(), delay(0.2), springTo(home() + Vec2{200 + screen().xOffset, 0}));
}

}  // namespace nibbleton::doughnut
