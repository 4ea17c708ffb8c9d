/*
 * Builds one car out of physics bodies and sprites, and turns commands from the ride into motion.
 * Everything but the constructor relies on onRender having made the body and the wheels. The car
 * is driven through its wheels alone: they are spun, locked or drawn to the rail, and the body
 * follows through their joints. A further body, hinged to the car, limits its tilt, and has to be
 * taken away and made again when the car is set down elsewhere.
 */
#include "nibbleton/chains/doughnut/doughnutrollercoaster/car.h"

#include "names/doughnut.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/course.h"
#include "nibbleton/chains/doughnut/doughnutrollercoaster/track.h"

namespace nibbleton::doughnut {
namespace {

constexpr auto kShapes = "physical/car.plist";
/// The wheels' lower-left corners, in the order of `Car::Wheel`.
constexpr std::array<Vec2, 3> kWheelAt{{{10, -13}, {90, -13}, {40, -13}}};
constexpr Vec2 kRodAt{-22, 28}, kStreakAt{-33, 41};
constexpr int kLastCar = 4;

constexpr double kMaxAngle = 40;
/// Metres a second squared. With gravity alone the train takes off at every crest.
constexpr double kCling = 400;
constexpr Metres kCouplingOffset{0.8, 0};
constexpr double kCouplingLength = 2.88;

}  // namespace

Car::Car(ZPhysics& physics, int id, int colorId, Vec2 position)
    : Prop(fmt::format("doughnut/rollercoaster/car/car_{}.png", id)),
      physics_(physics),
      id_(id),
      colorId_(colorId) {
  setPosition(position);
}

void Car::onRender() {
  Prop::onRender();
  setAnchor({0, 0});
  rider_ = addAt<Rider>(-1, colorId_);
  Tools::setNodeName(*rider_, "doughnut_{}", id_);
  // The rod sticks out to the left, behind a car that rides to the right, so the car with the last
  // id goes without.
  if (id_ != kLastCar) addAt<Sprite>(-1, pictures::rollercoaster_car_line).setPosition(kRodAt);
  body_ = physics_.createBody({.point = position(), .userData = this}, kShapes, "car_1");
  // Only now, since the stabiliser is placed at the body's position and hinged to it.
  setAntiFlip(true);
  loadWheels();
}

void Car::loadWheels() {
  for (size_t i = 0; i < wheels_.size(); ++i) {
    // The wheels are children of the map and not of the car, so their places include the car's own
    // position.
    auto& wheel = parent()->addAt<Sprite>(depth::kTrain, pictures::rollercoaster_car_wheel);
    wheel.setAnchor({0, 0}).setPosition(position() + kWheelAt[i]);
    wheels_[i] = physics_.createBody(
        {.point = wheel.position(), .userData = &wheel, .angularDamping = 5, .fixedRotation = true}, kShapes,
        "wheel");
    physics_.createWheelJoint(body_, wheels_[i], {.frequencyHz = 120});
  }
}

void Car::coupleTo(const Car& ahead) {
  // Each end sits 0.8 m from a car's centre, on the side that faces the other car. With the 2.88 m
  // rod, level cars ride 4.48 m apart from centre to centre. The offsets run along the world's x
  // axis, so they fit cars that stand level when this is called.
  physics_.createDistanceJoint(ahead.body_, body_,
                               {.jointPointA = ahead.body_.worldCenter() - kCouplingOffset,
                                .jointPointB = body_.worldCenter() + kCouplingOffset,
                                .length = kCouplingLength});
}

void Car::setCarSpeed(double speed) {
  // Clockwise is negative, and rolls the wheel towards larger x.
  for (Body& wheel : wheels_) wheel.setAngularVelocity(-speed);
}

void Car::setStopCar(bool locked) {
  for (Body& wheel : wheels_) wheel.setFixedRotation(locked);
}

// The car is hinged to a body that touches nothing and cannot turn.
void Car::setAntiFlip(bool on) {
  if (!on) return stabiliser_.destroyBody();
  // A second call keeps the old hinge, and with it the tilt from which the limit is measured.
  if (stabiliser_) return;
  stabiliser_ = physics_.createBody({.point = body_.position(), .fixedRotation = true});
  physics_.createRevoluteJoint(
      stabiliser_, body_,
      {.lowerAngle = -kMaxAngle, .upperAngle = kMaxAngle, .enableLimit = true, .maxMotorTorque = 0});
}

void Car::clingTo(const Track& track) {
  for (Body& wheel : wheels_) {
    // Normalised, so the pull is equally strong at any distance from the rail.
    const Vec2 way = track.wayToRail(vecToCcpRatio(wheel.worldCenter())).value_or(Vec2{}).normalized();
    wheel.setLinearVelocity(wheel.linearVelocity() + ccpToVec(way * (kCling * kTick)));
  }
}

void Car::standAt(Vec2 position) {
  const auto rest = [](Body& body, Vec2 at) {
    body.setTransform(ccpToVecRatio(at), 0);
    body.setAngularVelocity(0);
    body.setLinearVelocity({});
  };
  // A hinge left in place would tie the moved car to a body at the old spot. Made again once the
  // car is level, it measures its 40 degrees from there.
  setAntiFlip(false);
  rest(body_, position);
  for (size_t i = 0; i < wheels_.size(); ++i) rest(wheels_[i], position + kWheelAt[i]);
  setAntiFlip(true);
  setPosition(position).setRotation(0);
}

void Car::showStreak(bool shown) {
  // Taking the old streak away first keeps repeated calls from piling up sprites.
  streak_.remove();
  if (!shown) return;
  streak_ = add<Sprite>(pictures::rollercoaster_speed_1).setPosition(kStreakAt);
  streak_->cycle(image("doughnut/rollercoaster/speed/", 8, 5.0 / 60));
}

}  // namespace nibbleton::doughnut
