/*
 * Drops four plates and follows each doughnut from the covered list to the uncovered one and then
 * out of both. Plates and jumpers drive this by calling the note and count methods. The covered
 * list also decides which idle guide may start: the lid guide while it holds a doughnut, the hello
 * guide once it is empty. Both guides share `lastDoughnut_`, so that the callers vary.
 */
#include "nibbleton/chains/doughnut/doughnutopen/open_layer.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutopen/jumper.h"
#include "nibbleton/chains/doughnut/doughnutopen/plate.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {
namespace {

struct Place {
  Vec2 plate;  ///< The middle of its foot.
  Side exit;
  // The two plates that stand higher on the screen use 999, so their doughnuts pass behind those
  // from the lower plates.
  int walkZ = 2000;
};

constexpr std::array kPlaces{
    Place{.plate = {134.2, 164.5}, .exit = Side::left, .walkZ = 999},
    Place{.plate = {364.7, 135.3}, .exit = Side::left},
    Place{.plate = {593.3, 166.1}, .exit = Side::right, .walkZ = 999},
    Place{.plate = {823.8, 135.5}, .exit = Side::right},
};
constexpr int kPlateZ = 10;

/// The plate on which the finger shows how, counted from 0.
constexpr int kShownPlate = 1;
constexpr Vec2 kFingerOffset{20, 100};

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::open_bg);
  // Shuffled so that the plates land in a new order. The voice stays with plate 1, whenever that
  // one lands.
  std::array delayTimes{0.1, 0.2, 0.3, 0.4};
  random().shuffle(delayTimes);
  for (const auto& [id, place] : numbered(kPlaces)) {
    auto& plate = addAt<Plate>(kPlateZ, *this, screen().at(place.plate));
    Tools::setNodeName(plate, "plate{}", id);
    doughnutsInsideTheLid_.emplace_back(plate.serve({.id = id, .exit = place.exit, .walkZ = place.walkZ}));
    plate.drop(delayTimes[id - 1], id == 1 ? say(voice::fourDoughnuts) : delay(0));
  }
}

void OpenLayer::openGuideTimer() {
  if (!doughnutsInsideTheLid_.empty()) lidGuide_.standby();
}

void OpenLayer::openSayHelloTimer() {
  if (doughnutsInsideTheLid_.empty()) helloGuide_.standby();
}

void OpenLayer::showHowToOpen() {
  // With all four still covered, the list is in plate order and kShownPlate is a valid index into
  // it. After the first removal the indexes no longer match the plates.
  const bool isFirstLid = doughnutsInsideTheLid_.size() == kPlaces.size();
  if (isFirstLid) {
    lastDoughnut_ = doughnutsInsideTheLid_[kShownPlate];
    lidGuide_.show(Swipe{.from = screen().at(kPlaces[kShownPlate].plate + kFingerOffset),
                         .by = {0, 150},
                         .fadeIn = 0.3,
                         .fadeOut = 0.2,
                         .once = true});
  }
  if (Jumper* caller = isFirstLid ? lastDoughnut_.get() : pickAnother(doughnutsInsideTheLid_)) {
    caller->sayHi(Jumper::Wave::underLid);
  }
}

void OpenLayer::sayHello() {
  if (Jumper* caller = pickAnother(doughnuts_)) caller->sayHi(Jumper::Wave::plain);
}

Jumper* OpenLayer::pickAnother(Jumpers& doughnuts) {
  // If no doughnut is found, `lastDoughnut_` becomes null. Both callers check for that, and the
  // next pick then has nobody to leave out.
  lastDoughnut_ = Tools::getItemForTableExcept(random(), doughnuts, {lastDoughnut_}).value_or(nullptr);
  return lastDoughnut_.get();
}

void OpenLayer::noteUncovered(Jumper& doughnut) {
  // Runs when the lid flies, before the plate asks for either guide again, so those checks see the
  // shorter list.
  Tools::removeTableValue(doughnutsInsideTheLid_, doughnut);
  doughnuts_.emplace_back(doughnut);
}

void OpenLayer::noteTapped(Jumper& doughnut) {
  Tools::removeTableValue(doughnuts_, doughnut);
  helloGuide_.stopStandby();
}

void OpenLayer::countGone() {
  // The fourth call starts a delay of 1 second. As doughnuts are counted when they start walking,
  // the scene changes while the last one is still on its 1.8 second way out.
  gone_.count(std::ssize(kPlaces),
              [this] { plan(1, [this] { Tools::whiteEnterScene(after<"doughnutopen">, *this); }); });
}

}  // namespace nibbleton::doughnut
