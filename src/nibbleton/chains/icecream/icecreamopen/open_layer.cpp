/*
 * Runs a step in which an opened fridge door makes four ice creams draggable, and which ends once
 * all four are counted as gone. The list of those not yet walking out drives the greeting: its
 * last entry waves at intervals through one shared timer. A pick-up stops that timer, a walk-out
 * shortens the list and starts the timer again, and the fourth count switches the scene.
 */
#include "nibbleton/chains/icecream/icecreamopen/open_layer.h"

#include "names/icecream.h"
#include "nibbleton/chains/icecream/icecreamopen/refrigerator.h"
#include "nibbleton/chains/icecream/icecreamopen/sleeper.h"
#include "sounds/icecream.h"

namespace nibbleton::icecream {

using namespace rig::bjl_guge;
namespace {

/// In the fridge.
constexpr std::array<Vec2, 4> kPlaces{{{123, 155}, {87, 145}, {170, 145}, {128, 146}}};
constexpr int kFridgeZ = 10;

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bg);
  auto& fridge = addAt<Refrigerator>(kFridgeZ, doorGuide_, [this] { onOpen(); });
  Tools::setNodeName(fridge, "refrigerator");
  for (const auto& [id, place] : numbered(kPlaces)) {
    auto& icecream = fridge.add<Sleeper>(*this, id);
    Tools::setNodeName(icecream.setPosition(place), "icecream{}", id);
    icecreams_.emplace_back(icecream);
  }
}

void OpenLayer::showHowToOpen() {
  doorGuide_.show(Swipe{.from = screen().at({630, 174}),
                        .by = {-250, 0},
                        .fadeIn = 0.1,
                        .fadeOut = 0.5,
                        .pause = 2,
                        .z = kFridgeZ + 1,
                        .image = pictures::finger2});
}

void OpenLayer::onOpen() {
  playVoice(voice::helloIcecreams);
  for (const Ref<Sleeper>& icecream : icecreams_) icecream->allowDrag();
  openSayHelloTimer();
}

void OpenLayer::openSayHelloTimer() {
  // A running cycle is left alone, so a repeated call does not double the greeting. The empty
  // check also guards back() below, which needs at least one entry.
  if (helloTimer_.running() || icecreams_.empty()) return;
  Sleeper& last = *icecreams_.back();
  helloTimer_ = last.cycle(
      delay(2), [&last] { last.sayHello(); }, delay(last.getAnimationTime(moves::bjl_dzh)));
}

void OpenLayer::onPickUp() {
  helloTimer_.stop();
  for (const Ref<Sleeper>& icecream : icecreams_) icecream->showHand(true);
}

void OpenLayer::onWalkOut(Sleeper& icecream) {
  // Removal comes first, so that the timer picks its greeter from those still waiting.
  Tools::removeTableValue(icecreams_, icecream);
  openSayHelloTimer();
}

void OpenLayer::countGone() {
  helloTimer_.stop();
  gone_.count(std::ssize(kPlaces), [this] { Tools::whiteEnterScene(after<"icecreamopen">, *this); });
}

}  // namespace nibbleton::icecream
