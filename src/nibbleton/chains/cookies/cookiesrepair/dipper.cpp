/*
 * Spreads honey along the path of the dipper's head until the cracks count as glued. `liftOut` has
 * to run first, since its last step adds the `Drag` whose callbacks drive the rest. `lastHead_`
 * joins one move to the next, so that `spread` can fill the stretch between them. `leave` calls
 * `onGlued_` at once, while the dipper is still on its way off the screen.
 */
#include "nibbleton/chains/cookies/cookiesrepair/dipper.h"

#include "names/cookies.h"
#include "nibbleton/chains/cookies/cookiesrepair/cracks.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {
namespace {

constexpr double kScale = 0.7, kPulseScale = 1.2;
constexpr Vec2 kRest{770.6, 278.9};
constexpr Vec2 kHead{-62, 62};  // From the middle of the picture.
constexpr double kDabSpacing = 12;

}  // namespace

Dipper::Dipper(Cracks& cracks, Callback onGlued)
    : Prop(pictures::cookiesrepair_wood),
      cracks_(cracks),
      onGlued_(std::move(onGlued)),
      guide_(*this,
             {.again = 2.4, .prompt = [this] { guide_.pulse(*this, {.factor = kPulseScale / kScale}); }}) {}

void Dipper::onRender() {
  Prop::onRender();
  setScale(kScale).setRotation(-120);
}

// The offset is added in the dipper's own coordinates, so the point follows its scale and
// rotation.
Vec2 Dipper::head() const { return toWorld(middle() + kHead); }

void Dipper::liftOut() {
  // The moves take 0.1 + 0.3 + 0.3 = 0.7 s, which is `kLiftTime`. The pot waits that long before
  // it slides away, so change them together.
  line(effect(fx::dipperOut), moveBy(0.1, {0, -20}), moveBy(0.3, {0, 100}),
       together(moveTo(0.3, screen().at(kRest)), rotateTo(0.3, 0)), [this] { awaitChild(); });
}

void Dipper::awaitChild() {
  add<Drag>(Drag::Definition{.area = {.rectFactor = {1.3, 1.3}},
                             .guide = &guide_,
                             .heldZ = 100,
                             .homeScale = kScale,
                             .homeTime = 0.25,
                             .onTake =
                                 [this](Drag&) {
                                   // Without this, the first move would draw honey all the way
                                   // from where the last drag ended.
                                   lastHead_ = head();
                                   cracks_->showOutline(false);
                                 },
                             .onMove = [this](Drag& drag) { spread(drag); },
                             .onDrop =
                                 [this](Drag&) {
                                   setSpreading(false);
                                   cracks_->showOutline(true);
                                 }});
  guide_.standby();
}

void Dipper::spread(Drag& drag) {
  const Vec2 to = head(), from = std::exchange(lastHead_, to);
  // A fast finger leaves no gaps: a move of 30 gives 1 + 2 = 3 dabs, 10 apart, the last one at
  // `to`. A head that has not moved still gives one dab.
  const int dabs = 1 + int(distance(from, to) / kDabSpacing);
  for (int dab = 1; dab <= dabs; ++dab) {
    const Vec2 point = lerp(from, to, double(dab) / dabs);
    if (cracks_->isTouchInside(point)) cracks_->erase(point);
  }
  setSpreading(cracks_->isTouchInside(to));
  if (cracks_->isGlued()) leave(drag);
}

void Dipper::setSpreading(bool spreading) {
  if (!spreading) {
    sound_.stop();
    drops_.remove();
  } else if (!drops_) {
    // `spread` asks for this on every move, so `drops_` doubles as the mark that sound and drops
    // are already running.
    sound_.start(fx::honey);
    drops_ = addParticles(*this, "particle/honeydrops.plist", middle() + kHead);
  }
}

void Dipper::leave(Drag& drag) {
  drag.settle();
  setSpreading(false);
  line(eased(Ease::sineIn, moveTo(0.5, offScreen(*this, Side::right))), removeSelf());
  onGlued_();
}

}  // namespace nibbleton::cookies
