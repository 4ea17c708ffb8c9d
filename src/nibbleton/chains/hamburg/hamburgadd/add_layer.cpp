/*
 * Runs two hamburgers in turn in front of three plates, and holds what they and the foods share:
 * the catch points, the touch switch and the guides. Each hamburger hands in its stack as it
 * leaves, which brings the second one or the finale.
 */
#include "nibbleton/chains/hamburg/hamburgadd/add_layer.h"

#include "names/hamburg.h"
#include "nibbleton/chains/hamburg/hamburgadd/catcher.h"
#include "nibbleton/chains/hamburg/hamburgadd/plate.h"

namespace nibbleton::hamburg {
namespace {

constexpr std::array<Vec2, 5> kCatchPoints{{{110, 267}, {295, 285}, {480, 290}, {665, 285}, {850, 267}}};
constexpr Vec2 kFinger{525, 50};
/// The plate stands 73 above the bottom edge: a wide rim lifted this much rings it whole.
constexpr Vec2 kMaskLift{0, 16};

}  // namespace

void AddLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::add_bg);
  loadHamburg(1);
  for (const int id : {1, 2, 3}) loadPlateWithId(id);
  // Holds for the first hamburger only; the second switches touch on itself once it has landed.
  plan(1, [this] { isFoodCanTouch_ = true; });
}

void AddLayer::loadHamburg(int id) {
  // Refilled for each hamburger, which takes the shuffled points by index, one per catch. A point
  // at {110, 267} ends up at height 147.
  endPos_.clear();
  for (const Vec2 point : kCatchPoints) endPos_.push_back(screen().at(point - Vec2{0, kCounterDrop}));
  random().shuffle(endPos_);
  hamburg_ = addAt<Catcher>(kHamburgZ, *this, id);
}

void AddLayer::loadPlateWithId(int id) { addAt<Plate>(10, *this, id, ++inNum_[id - 1]); }

void AddLayer::onHamburgGone(int id, const HamburgData::Stack& stack) {
  data_.stacks[id - 1] = stack;
  if (id == 1) return loadHamburg(2);
  game().enterFinale(after<"hamburgadd">, data_);
}

void AddLayer::loadGuideMask(Vec2 centre) {
  if (std::exchange(isNeedMaskGuide_, false))
    mask_ = addAt<Spotlight>(500, centre + kMaskLift, pictures::focus_wide);
}

void AddLayer::closeGuides() {
  // Cleared here too, so that a food picked up before the mask has appeared keeps it from
  // appearing later.
  isNeedMaskGuide_ = false;
  mask_.remove();
  guide_.stopStandby();
}

void AddLayer::setGuideHand(bool exists) {
  hasGuideHand_ = exists;
  exists ? guide_.standby() : guide_.stopStandby();
}

void AddLayer::openGuideTimer() {
  // After the last catch the flag is off, so a food let go then does not bring the hand back.
  if (hasGuideHand_) guide_.standby();
}

void AddLayer::showHowToThrow() {
  guide_.showIfNone(
      {.from = screen().at(kFinger), .by = {0, 150}, .time = 0.5, .fadeIn = 0.2, .fadeOut = 0.2, .pause = 2});
}

}  // namespace nibbleton::hamburg
