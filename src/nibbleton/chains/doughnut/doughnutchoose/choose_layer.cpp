/*
 * Runs the station from the train's arrival to its departure. The carriages are children of one
 * train node, so moving that node moves them and whoever has boarded. Each Traveller draws a
 * number here, asks which carriage it is over and reports through noteSeated, which loads the next
 * doughnut or, after the fourth, sends the train off.
 */
#include "nibbleton/chains/doughnut/doughnutchoose/choose_layer.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutchoose/carriage.h"
#include "nibbleton/chains/doughnut/doughnutchoose/traveller.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr std::array<Vec2, 4> kCarriages{{{811.7, 260}, {584.8, 260}, {357.0, 260}, {120.5, 260}}};
/// A carriage takes a drop in this much of its width and height.
constexpr Vec2 kDropZone{0.7, 1.5};
constexpr double kTrainSpeed = 480;
/// The first doughnut walks in during the end of the train's arrival.
constexpr Seconds kWalkInLead = 2;
constexpr int kDoughnutZ = 100;

}  // namespace

void ChooseLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::choose_bg);
  train_ = add<Node>().setPosition({-screen().width, 0});
  for (const auto& [id, place] : numbered(kCarriages)) {
    carriages_.emplace_back(train_->add<Carriage>(id))->setPosition(place);
  }
  carEnter();
}

void ChooseLayer::carEnter() {
  const Seconds journey = screen().width / kTrainSpeed;
  startRolling();
  train_->line(moveTo(journey, screen().at({0, 0})), [this] { stopRolling(); });
  // On a screen 1200 wide the journey takes 1200 / 480 = 2.5 seconds, so the first doughnut sets
  // out after 0.5.
  plan(journey - kWalkInLead, [this] { loadDoughnut(); });
}

void ChooseLayer::startRolling() {
  running_.start(fx::running);
  for (const Ref<Carriage>& carriage : carriages_) carriage->roll();
}

void ChooseLayer::stopRolling() {
  running_.stop();
  for (const Ref<Carriage>& carriage : carriages_) carriage->halt();
}

void ChooseLayer::loadDoughnut() {
  // The doughnut's number counts from 1 and the colour index from 0: with two seated, number 3
  // takes colour 2.
  addAt<Traveller>(kDoughnutZ, *this, seatedNum_ + 1, doughnutsInfo_.colorIds.at(seatedNum_));
}

Carriage* ChooseLayer::carriageUnder(const Node& doughnut) const {
  for (const Ref<Carriage>& carriage : carriages_) {
    if (Tools::detectCollision(doughnut, *carriage, {1, 1}, kDropZone)) return carriage.get();
  }
  return nullptr;
}

void ChooseLayer::noteSeated(Passenger passenger) {
  // Files the passenger under the old count and then raises it. The fourth call fills index 3 and
  // leaves 4, which leads to carOut.
  passengerInfo_.passengers.at(seatedNum_++) = passenger;
  for (const Ref<Carriage>& carriage : carriages_) carriage->dip();
  seatedNum_ < std::ssize(kCarriages) ? loadDoughnut() : carOut();
}

void ChooseLayer::carOut() {
  const Seconds journey = screen().width / kTrainSpeed;
  startRolling();
  train_->run(moveBy(journey, {screen().width, 0}));
  // The sound ends and the scene change begins 0.2 seconds before the train's move is over.
  plan(journey - 0.2, [this] {
    running_.stop();
    Tools::whiteEnterScene(after<"doughnutchoose">, *this, passengerInfo_);
  });
}

}  // namespace nibbleton::doughnut
