/*
 * Sets out the things along the ride and checks them against the front car on each call of
 * meetTrain. Whatever is met leaves its list or slot, so it reacts just once. The results go to
 * the train as boosts and poses, to the dashboard as beads and to the ride's sounds. Beads aren't
 * all placed at the start: each call adds at most one, after the checks.
 */
#include "nibbleton/chains/doughnut/doughnutrollercoaster/attractions.h"

#include "nibbleton/chains/doughnut/doughnutrollercoaster/course.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/dashboard.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/train.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {
namespace {

// Indexed like the speed balls: the first boosts with 550, the second with 250.
constexpr std::array kBoostSpeeds{550, 250};
/// Missed beads count too.
constexpr size_t kBeadsOnCourse = 11;

/// Takes the first of `things` that the car touches out of the list. The factors resize the two boxes.
template <class Thing>
Ref<Thing> takeTouched(std::vector<Ref<Thing>>& things, const Car& car, Vec2 factor = {1, 1},
                       Vec2 carFactor = {1, 1}) {
  const auto touched = std::ranges::find_if(things, [&](const Ref<Thing>& thing) {
    return Tools::detectCollision(car, *thing, carFactor, factor);
  });
  if (touched == things.end()) return {};
  // Copied out before the erase, which would otherwise destroy or shift what `touched` points to.
  Ref<Thing> thing = *touched;
  things.erase(touched);
  return thing;
}

}  // namespace

Attractions::Attractions(Node& map, Train& train, RideSounds& sounds, Dashboard& dashboard)
    : map_(map), train_(train), sounds_(sounds), dashboard_(dashboard) {
  for (size_t i = 0; i < speedBalls_.size(); ++i) {
    speedBalls_[i] = map.addAt<SpeedBall>(depth::kPickup);
    speedBalls_[i]->setPosition(kSpeedBallPos[i]);
  }
  clouds_.emplace_back(map.addAt<Cloud>(depth::kProp))->setPosition(kCloudPos);
  for (const auto& [number, foot] : numbered(kFireworkPos)) {
    fireworks_.emplace_back(map.addAt<Fountain>(depth::kProp, number))->setAnchor({0.5, 0}).setPosition(foot);
  }
  // Every other one floats behind the train.
  for (const auto& [number, centre] : numbered(kBalloonPos)) {
    balloons_.emplace_back(map.addAt<Balloon>(depth::kTrain - (number - 1) % 2))->setPosition(centre);
  }
}

void Attractions::meetTrain() {
  meetSpeedBall();
  meetBead();
  // The cloud counts at half its width, so the car has to get further into it before it bursts.
  if (const auto cloud = takeTouched(clouds_, train_.front(), {0.5, 1})) cloud->burst();
  if (const auto fountain = takeTouched(fireworks_, train_.front())) fountain->erupt();
  meetBalloon();
  supplyBead();
}

// A ball cannot be missed, whatever the car's height: there is no way round the loop without one.
void Attractions::meetSpeedBall() {
  const Rect car = train_.front().boundingBox();
  for (size_t i = 0; i < speedBalls_.size(); ++i) {
    // Compares only the car's front edge with the ball's left edge. With the ball at 310, a car
    // edge at 300 passes by and one at 310 takes it. An emptied slot is skipped, which keeps a
    // ball from boosting twice.
    if (!speedBalls_[i] || car.right() < speedBalls_[i]->boundingBox().x) continue;
    speedBalls_[i].remove();
    train_.boost(kBoostSpeeds[i]);
  }
}

void Attractions::meetBead() {
  // The bead is narrowed to a fifth, so the car must reach its middle, while the car counts at
  // double height to be generous up and down.
  const auto bead = takeTouched(sugars_, train_.front(), {0.2, 1}, {1, 2});
  if (!bead) return;
  // The position is read before the bead is removed, as the dashboard needs to know where it came
  // from.
  dashboard_.collectBeadFrom(bead->worldPosition());
  bead.remove();
  train_.pose(Rider::Pose::cheering);
}

void Attractions::meetBalloon() {
  // Once the last balloon has gone, each further call asks for laughter instead.
  if (balloons_.empty()) return sounds_.laugh();
  const auto balloon = takeTouched(balloons_, train_.front(), {0.3, 1});
  if (!balloon) return;
  sounds_.shoutAtBalloon();
  balloon->playEffect(fx::balloonPop);
  map_.random().chance() ? balloon->fly() : balloon->blowUp();
}

void Attractions::supplyBead() {
  // Testing for equality is enough because beads are added one at a time. With 11 in the list, the
  // next has to wait until one is collected.
  if (sugars_.size() == kBeadsOnCourse || sugarIndex_ == std::ssize(kSugarPos)) return;
  const BeadPlace& place = kSugarPos[sugarIndex_++];
  // The index has already moved on, so the bead from place 0 gets number 1.
  sugars_.emplace_back(map_.addAt<Bead>(depth::kPickup, sugarIndex_))
      ->setPosition(place.at)
      .setRotation(place.rotation);
}

}  // namespace nibbleton::doughnut
