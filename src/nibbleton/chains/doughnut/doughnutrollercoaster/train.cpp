/*
 * Turns the press of each tick into one speed and one phase for the whole train. drive() works out
 * the speed, enter() passes a change of phase on to cars, streak, sounds and riders, and a boost
 * suspends the press rule until it is ended. Nothing drives until couple() has run.
 */
#include "nibbleton/chains/doughnut/doughnutrollercoaster/train.h"

#include "nibbleton/chains/doughnut/doughnutrollercoaster/course.h"

namespace nibbleton::doughnut {
namespace {

/// From one car's corner to the next one's.
constexpr Vec2 kPitch{-143, 0};
/// Changes of speed in a tick.
constexpr int kAcceleration = 4, kBraking = 1;

}  // namespace

Train::Train(Node& map, ZPhysics& physics, RideSounds& sounds, const DoughnutData& seats) : sounds_(sounds) {
  auto passengers = seats.passengers;
  // Sorted by carriage, so that cars_ runs front to back whatever the order in the record; car 3
  // starts 2 * 143 = 286 behind car 1.
  std::ranges::sort(passengers, {}, &Passenger::carriageId);
  for (const auto [id, colorId] : passengers) {
    cars_.emplace_back(map.addAt<Car>(depth::kTrain, physics, id, colorId, kStart + kPitch * (id - 1)));
  }
}

void Train::couple() {
  for (size_t i = 1; i < cars_.size(); ++i) cars_[i]->coupleTo(*cars_[i - 1]);
  coupled_ = true;
}

void Train::drive(bool pressed) {
  if (!coupled_) return;
  if (phase_ != Phase::boost) {
    // From a stand, 20 ticks of pressing reach 80; running out from there takes 80 ticks.
    speed_ = std::clamp(speed_ + (pressed ? kAcceleration : -kBraking), 0, kMaxSpeed);
    enter(pressed ? Phase::speedingUp : speed_ > 0 ? Phase::braking : Phase::standing);
  }
  if (phase_ == Phase::standing) return;
  for (const Ref<Car>& car : cars_) car->setCarSpeed(speed_);
}

void Train::enter(Phase phase) {
  if (phase == phase_) return;
  phase_ = phase;
  for (const Ref<Car>& car : cars_) car->setStopCar(phase == Phase::standing);
  front().showStreak(phase == Phase::boost);
  switch (phase) {
    case Phase::standing: sounds_.stopAll(); return pose(Rider::Pose::resting);
    case Phase::speedingUp: sounds_.setWheels(RideSounds::Wheels::running); return pose(Rider::Pose::steady);
    case Phase::braking: sounds_.setWheels(RideSounds::Wheels::braking); return pose(Rider::Pose::braking);
    case Phase::boost:
      sounds_.setWheels(RideSounds::Wheels::racing);
      sounds_.cry();
      return pose(Rider::Pose::speeding);
  }
}

void Train::boost(int speed) {
  speed_ = speed;
  enter(Phase::boost);
}

void Train::easeBoost(int speed) { speed_ = std::min(speed_, speed); }

void Train::endBoost() {
  if (phase_ != Phase::boost) return;
  // enter() changes the wheel sound but leaves the cry running, so it is stopped here.
  sounds_.stopCry();
  speed_ = kMaxSpeed;
  enter(Phase::speedingUp);
}

void Train::keepFullSpeed() {
  if (phase_ != Phase::standing) speed_ = kMaxSpeed;
}

void Train::standAt(Vec2 position) {
  // endBoost() may set full speed, so the zero has to come after it. The phase settles to standing
  // at the next drive() without a press.
  endBoost();
  speed_ = 0;
  for (const Ref<Car>& car : cars_) car->standAt(position + kPitch * (car->id() - 1));
}

void Train::pose(Rider::Pose pose) {
  for (const Ref<Car>& car : cars_) car->rider().strike(pose);
}

}  // namespace nibbleton::doughnut
