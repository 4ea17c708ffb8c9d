/*
 * Sets up the ride and runs it tick by tick until the front car reaches the finish. Contacts are
 * only noted during the physics step; once it is over, they switch the loop, poses, sounds and
 * boosts. The button is read apart from that, in a callback for each frame that drives the train.
 * The finish stops the tick, lets the riders jump off and leads to the next scene.
 */
#include "nibbleton/chains/doughnut/doughnutrollercoaster/ride_layer.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/course.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/dashboard.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/scenery.h"
#include "sounds/doughnut.h"

namespace nibbleton::doughnut {
namespace {

constexpr Metres kGravity{0, -98};
/// Where the camera keeps the front car on the screen.
constexpr Vec2 kFocus{480, 300};
constexpr Seconds kSettlingTime = 0.5;
constexpr int kSpeedOutOfLoop = 180;
/// The loop, in which the train gains no ground, takes under a second.
constexpr Seconds kLongestStall = 3;
/// At the finish the view sinks to the ground that the riders jump down to.
constexpr Vec2 kFinalLift{0, 200};

bool isAmong(int piece, std::span<const int> pieces) {
  return std::ranges::find(pieces, piece) != pieces.end();
}

}  // namespace

void RideLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::rollercoaster_bg_sky);
  map_ = add<Node>();
  dashboard_ = add<Dashboard>();
  loadScenery(*map_);

  // The wheels cling to the rail, so they cannot slip through it between two steps; sweeping them for that
  // took half of every step.
  physics_.createWorld({.gravity = kGravity, .isContinuousPhysics = false});
  physics_.openContactListener([this](const Contact& contact) { noteContact(contact); });
  // The world has to exist by now, and the attractions take the train and the dashboard by
  // reference, so they come last.
  track_.emplace(*map_, physics_);
  train_.emplace(*map_, physics_, sounds_, doughnutsInfo_);
  attractions_.emplace(*map_, *train_, sounds_, *dashboard_);

  // The cars get half a second to settle on the rail before they are joined.
  plan(kSettlingTime, [this] { train_->couple(); });
  everyFrame([this] { train_->drive(dashboard_->isPressed()); });
  worldTick_ = physics_.update([this] { tick(); });
}

void RideLayer::onEnterTransitionFinish() { playVoice(voice::toTheParty); }

// No shout follows the riders off the ride.
void RideLayer::onExitTransitionStart() { engine().audio().stopAllSounds(); }

void RideLayer::tick() {
  // Before the step, so that the step already moves the wheels with this pull.
  for (const Ref<Car>& car : train_->cars()) car->clingTo(*track_);
  physics_.tick();
  // The list is emptied before the first meeting is handled, so each one is dealt with once.
  for (const auto& [car, wheel, piece] : std::exchange(meetings_, {})) {
    wheel == Car::Wheel::fore ? foreWheelMeets(car, piece) : backWheelMeets(car, piece);
  }
  // Before the camera moves, so that a rescued train is in view within the same tick.
  rescueLostTrain();
  followTrain();
  attractions_->meetTrain();
  endBoostsByPlace();
  track_->extend();
  if (train_->front().x() >= kFinish) finish();
}

void RideLayer::noteContact(const Contact& contact) {
  if (contact.type != EContactType::beginContact) return;
  for (const Ref<Car>& car : train_->cars()) {
    for (const Car::Wheel wheel : {Car::Wheel::fore, Car::Wheel::back}) {
      // The cast gives null for anything that is not a track piece. comesOnto records the piece as
      // well as comparing it, so a wheel that bounces on one piece reports it once.
      const auto* piece = dynamic_cast<TrackPiece*>(contact.other(car->wheel(wheel)).userData());
      if (piece && car->comesOnto(wheel, piece->id())) meetings_.push_back({*car, wheel, piece->id()});
    }
  }
}

void RideLayer::foreWheelMeets(Car& car, int piece) {
  // Each car is freed as its own fore wheel enters the loop and held again past it, so the cars
  // behind keep their limit until their turn.
  if (piece == piece::kLoopUp) car.setAntiFlip(false);
  if (piece == piece::kAfterLoop) car.setAntiFlip(true);

  if (isAmong(piece, piece::kUphill)) {
    sounds_.shoutUphill();
  } else if (isAmong(piece, piece::kDownhill)) {
    sounds_.shoutDownhill();
    car.rider().strike(Rider::Pose::downhill);
  } else if (isAmong(piece, piece::kLevel)) {
    sounds_.stopDownhill();
    car.rider().strike(Rider::Pose::steady);
    if (train_->phase() == Train::Phase::boost) sounds_.setWheels(RideSounds::Wheels::running);
  }
}

void RideLayer::backWheelMeets(const Car& car, int piece) {
  // Waits for the last car's back wheel, so that the loop does not switch while part of the train
  // has yet to reach its top. The two lines below answer to any car.
  if (piece == piece::kLoopTop && &car == train_->cars().back().get()) track_->switchLoop();
  if (piece == piece::kLoopDown) train_->easeBoost(kSpeedOutOfLoop);
  if (piece == piece::kLastCrest) train_->endBoost();
}

void RideLayer::endBoostsByPlace() {
  const double x = train_->front().x();
  const bool cruising = x >= kCruiseFrom && x <= kCruiseTo;
  if (cruising || x >= kPastLastCrest) train_->endBoost();
  if (cruising) train_->keepFullSpeed();
}

// The child has no say in a boost, so a train that is stuck in one could never be freed.
void RideLayer::rescueLostTrain() {
  const Vec2 front = train_->front().position();
  // Measured against the furthest point before this tick raises it. Gaining less than one unit in
  // a tick counts as stalling; a larger gain, or the end of the boost, sets the time back to zero.
  stalledFor_ = train_->phase() == Train::Phase::boost && front.x < furthestX_ + 1 ? stalledFor_ + kTick : 0;
  furthestX_ = std::max(furthestX_, front.x);
  if (front.y > kBelowCourse && stalledFor_ < kLongestStall) return;

  // The first landing beyond the furthest point reached, even if the train has since rolled back.
  // From 7000 it is the one at 10230; past 19650 the last one serves.
  const auto next = std::ranges::upper_bound(kLandings, furthestX_, {}, &Vec2::x);
  track_->switchLoop();
  train_->standAt(next == kLandings.end() ? kLandings.back() : *next);
}

void RideLayer::followTrain() {
  const double across = kCourseWidth - screen().width, up = 2 * screen().height;
  // Keeps the view within the course. At the start, 480 - 450 would shift the map 30 to the right
  // and bare its left edge, so x is held at 0.
  map_->setPosition(Rect{-across, -up, across, up}.clamp(kFocus - train_->front().position()));
}

void RideLayer::finish() {
  // The front car stays past the finish, so another tick would run all this again. It also keeps
  // followTrain from undoing the final move of the map.
  worldTick_.stop();
  dashboard_->close();
  sounds_.setWheels(RideSounds::Wheels::still);
  line(
      effect(fx::rideStops), delay(0.3), [this] { doughnutOffTheCar(); }, delay(2.5),
      [this] { Tools::whiteEnterScene(after<"doughnutrollercoaster">, *this, doughnutsInfo_); });
}

void RideLayer::doughnutOffTheCar() {
  const Callback mapMoveUp = [this] {
    // Each rider calls this on leaping, but only the first moves the map. The flag is a member
    // because every rider gets its own copy of the callback.
    if (!std::exchange(isMapMovedUp_, true)) map_->run(moveBy(1, kFinalLift));
  };
  for (const Ref<Car>& car : train_->cars()) {
    // Between 0.1 and 0.5 seconds, so that the riders do not all jump together.
    plan(random().between(1, 5) / 10.0, [car, mapMoveUp] { car->rider().getOffTheCar(mapMoveUp); });
  }
}

}  // namespace nibbleton::doughnut
