/*
 * Sends the noodles through the iron one after another, with the next one walking in while the
 * current one is being pulled. The first touch on the clamped noodle loads its successor, and the
 * successor may jump once the curled one has hopped clear. nextNoodle_ links these steps and is
 * empty between a landing and that first touch.
 */
#include "nibbleton/chains/noodle/noodlehot/hot_layer.h"

#include "names/noodle.h"
#include "nibbleton/chains/noodle/noodlehot/clamped_noodle.h"
#include "nibbleton/chains/noodle/noodlehot/curling_iron.h"
#include "nibbleton/chains/noodle/noodlehot/customer.h"

namespace nibbleton::noodle {
namespace {

constexpr int kNoodles = 5;
constexpr int kClampedZ = 20, kCustomerZ = 50;

}  // namespace

void HotLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::blowdry_bg);
  iron_ = add<CurlingIron>();
  loadNoodle();
  // The iron starts out free, so the first noodle gets the layer's call at once and jumps when it
  // has seen the iron.
  nextNoodle_->callUp();
}

void HotLayer::loadNoodle() {
  // After the fifth noodle nothing is loaded, so nextNoodle_ stays empty and ironIsFree does
  // nothing.
  if (newNum_ == kNoodles) return;
  ++newNum_;
  nextNoodle_ = addAt<Customer>(kCustomerZ, *this);
}

void HotLayer::arrived() {
  if (!std::exchange(anyArrived_, true)) playEffect(fx::spotIron);
}

void HotLayer::landedInIron(Customer& noodle) {
  // Cleared so that ironIsFree can never call up the noodle that is already inside.
  nextNoodle_ = {};
  auto& clamped = addAt<ClampedNoodle>(
      kClampedZ, ClampedNoodle::Definition{
                     .top = noodle.position(),
                     .guide = guide_,
                     .onFirstTouch = [this] { loadNoodle(); },
                     .onCurled = weakly(noodle, [this, &noodle](Vec2 top) { curled(noodle, top); })});
  Tools::setNodeName(clamped.upper(), "noodle{}", gone_.gone());
  clamped_ = clamped;
}

void HotLayer::curled(Customer& noodle, Vec2 position) {
  if (++curledNum_ == 1) playVoice(voice::curly);
  recordFirstTime(flag::hotFirstEnd);
  noodle.dropOut(position);
}

void HotLayer::wiggle() {
  if (clamped_) clamped_->wiggle();
}

void HotLayer::ironIsFree() {
  if (!nextNoodle_) return;
  nextNoodle_->callUp();
  iron_->setClosed(false);
}

void HotLayer::countGone(Customer& noodle) {
  gone_.count(kNoodles, [this, last = Ref(noodle)] {
    last->plan(0.7, [this, last] {
      // The last noodle is counted at the start of its walk, so its steps are ended here before
      // the scene changes.
      last->stopFootsteps();
      Tools::whiteEnterScene(after<"noodlehot">, *this);
    });
  });
}

}  // namespace nibbleton::noodle
