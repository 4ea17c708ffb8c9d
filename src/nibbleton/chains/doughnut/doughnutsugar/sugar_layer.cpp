/*
 * Runs the step by counting what its doughnuts report. Four arrivals bring the bottle, four full
 * doughnuts send it out and ready the finale, and the finale is entered once the last one has
 * walked off. The bottle asks doughnutUnder() for its target and calls stopFilling() when let go.
 */
#include "nibbleton/chains/doughnut/doughnutsugar/sugar_layer.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutsugar/bottle.h"
#include "nibbleton/chains/doughnut/doughnutsugar/catcher.h"

namespace nibbleton::doughnut {
namespace {

// The pair at y 120 stands in front of the pair at 270. Ids start at 1, and onRender() takes the
// passenger at id - 1.
constexpr std::array kSlots{
    Catcher::Slot{.id = 1, .rest = {680, 270}, .wing = Side::right, .z = 1},
    Catcher::Slot{.id = 2, .rest = {520, 120}, .wing = Side::right, .z = 2},
    Catcher::Slot{.id = 3, .rest = {335, 270}, .wing = Side::left, .z = 1},
    Catcher::Slot{.id = 4, .rest = {170, 120}, .wing = Side::left, .z = 2},
};
constexpr int kBottleZ = 100;

}  // namespace

void SugarLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::addsugar_bg);
  for (const Catcher::Slot& slot : kSlots) {
    const int colorId = doughnutInfo_.passengers.at(slot.id - 1).passengerId;
    doughnuts_.emplace_back(addAt<Catcher>(slot.z, *this, slot, colorId));
  }
}

void SugarLayer::countArrived() {
  if (++arrivedNum_ == std::ssize(kSlots)) bottle_ = addAt<Bottle>(kBottleZ, *this);
}

Catcher* SugarLayer::doughnutUnder(const Node& pourRect) const {
  for (const Ref<Catcher>& doughnut : doughnuts_) {
    if (Tools::detectCollision(doughnut->sugarRect(), pourRect)) return doughnut.get();
  }
  return nullptr;
}

void SugarLayer::stopFilling() {
  for (const Ref<Catcher>& doughnut : doughnuts_) doughnut->stopCatching();
}

void SugarLayer::countFull() {
  if (++fullNum_ < std::ssize(kSlots)) return;
  // bottle_ exists by now: doughnuts fill from the bottle, which came with the fourth arrival.
  bottle_->out();
  game().readyFinale(after<"doughnutsugar">);
}

void SugarLayer::noteGone(Catcher& doughnut) {
  Tools::removeTableValue(doughnuts_, doughnut);
  if (doughnuts_.empty()) game().enterFinale(after<"doughnutsugar">, doughnutInfo_);
}

}  // namespace nibbleton::doughnut
