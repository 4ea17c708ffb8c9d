/*
 * Sets out two wrapped hamburgers and leaves for the next step when both have walked off. The
 * packages drive the layer: they ask for the guide on landing, pause and restart its timer as
 * flaps are torn, and report their departure through countGone. guideStart_ holds the guide's
 * place and also tells whether a guide is wanted at all.
 */
#include "nibbleton/chains/hamburg/hamburgopen/open_layer.h"

#include "names/hamburg.h"
#include "nibbleton/chains/hamburg/hamburgopen/package.h"
#include "sounds/hamburg.h"

namespace nibbleton::hamburg {
namespace {

constexpr std::array<Vec2, 2> kPackages{{{265, 65}, {700, 65}}};
constexpr double kGuideHeight = 200;

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bg);
  for (const auto& [id, place] : numbered(kPackages)) {
    auto& package = addAt<Package>(10, *this, id, screen().centred(place));
    Tools::setNodeName(package, "package{}", id);
    packages_.emplace_back(package);
  }
}

void OpenLayer::onEnterTransitionFinish() {
  playEffect(fx::land);
  playVoice(voice::twoHamburgers);
  for (const Ref<Package>& package : packages_) package->enter();
}

void OpenLayer::loadGuideHand() {
  // Packages with all flaps open leave the list, so front() below is one that still needs opening.
  std::erase_if(packages_, [](const Ref<Package>& package) { return package->isOpenFinish(); });
  // When the second package lands, the place is already set and stays as it is.
  if (guideStart_ || packages_.empty()) return;
  guideStart_ = packages_.front()->position() + Vec2{0, kGuideHeight};
  openGuideTimer();
}

void OpenLayer::removeGuideHand() {
  guideStart_.reset();
  closeGuideTimer();
}

void OpenLayer::openGuideTimer() {
  if (guideStart_) guide_.standby();
}

void OpenLayer::showHowToOpen() {
  // The place is set here, because standby starts only with one and removeGuideHand clears the
  // place and stops the timer together.
  guide_.showIfNone({.from = *guideStart_,
                     .by = {0, -kGuideHeight},
                     .time = 0.5,
                     .fadeIn = 0.2,
                     .fadeOut = 0.2,
                     .pause = 2});
}

void OpenLayer::countGone() {
  gone_.count(
      std::ssize(kPackages), [this] { Tools::whiteEnterScene(after<"hamburgopen">, *this); },
      [this] { loadGuideHand(); });
}

}  // namespace nibbleton::hamburg
