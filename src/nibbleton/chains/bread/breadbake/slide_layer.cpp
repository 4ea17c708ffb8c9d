/*
 * Runs the slide scene: the toaster springs up from below, and slices come one at a time until
 * five have dropped in. Each `Rider` handles its own walk, tap and ride and calls `isEnding` as it
 * drops, which either loads the next one or opens the way to the `BakeLayer`. `jumpFinish_` counts
 * the drops and decides between the two.
 */
#include "nibbleton/chains/bread/breadbake/slide_layer.h"

#include "names/bread.h"
#include "nibbleton/chains/bread/breadbake/bake_layer.h"
#include "sounds/bread.h"

namespace nibbleton::bread {
namespace {

constexpr int kSlices = 5;
constexpr Vec2 kToaster{115.5, 43.3}, kToasterRise{0, 300};
constexpr double kToasterScale = 0.6;
constexpr Vec2 kCrumbsOnToaster{170, 270};
constexpr Vec2 kRing{796.4, 387.5};
constexpr Vec2 kIrisEnd{110, 68};
constexpr auto kCrumbs = "particle/cherry.plist";
constexpr int kCrumbsZ = 10000;

}  // namespace

void SlideLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bake_bg);
  loadMachine();
  loadBread();
}

void SlideLayer::loadMachine() {
  // Starts 300 below its place, at a height of -256.7 instead of 43.3, and the move in the next
  // statement makes up just that distance.
  machine_ = Toaster(*this, screen().at(kToaster - kToasterRise), kToasterScale);
  machine_.run(sequence(delay(0.6), together(eased(Ease::elasticOut, moveBy(1, kToasterRise), 0.8),
                                             sequence(delay(0.2), effect(fx::slideIn)))));
}

void SlideLayer::loadBread() {
  using enum Rider::Path;
  // The list is refilled only when it has run out, so the first four slices ride in four different
  // ways and the fifth repeats one of them.
  if (actionId_.empty()) actionId_ = {seated, belly, tumble, wallBounce};
  bread_ = addAt<Rider>(Toaster::kSliceZ, *this, Tools::drawFrom(random(), actionId_));
  Tools::setNodeName(*bread_, "bread{}", jumpFinish_);
}

void SlideLayer::invite() {
  bread_->greet();
  guide_.show(Ring{.at = screen().at(kRing), .scale = 1.25});
}

void SlideLayer::showCrumbs(Vec2 position) { addParticles(*this, kCrumbs, position, kCrumbsZ); }

void SlideLayer::isEnding() {
  // The count goes up before `loadBread`, which puts it in the next slice's name: the first is
  // `bread0`, the last `bread4`.
  if (++jumpFinish_ == 1) playVoice(voice::intoToaster);
  plan(0.2, [this] { gulp(); });
  if (jumpFinish_ < kSlices) return loadBread();
  plan(0.5, [this] { bakeScene(); });
}

// The squash takes 0.2 s and starts 0.2 s after the drop, so on the last slice it is over before
// the iris begins at 0.5 s.
void SlideLayer::gulp() {
  playEffect(fx::dropIn);
  machine_.run(sequence(scaleTo(0.1, {0.7, 0.4}), scaleTo(0.1, kToasterScale)));
  addParticles(machine_.front(), kCrumbs, kCrumbsOnToaster, kCrumbsZ);
}

void SlideLayer::bakeScene() {
  playEffect(fx::iris);
  Tools::exitSceneScale<BakeLayer>(*this, {.position = screen().at(kIrisEnd), .endScale = 0.8}, "Bake");
}

}  // namespace nibbleton::bread
