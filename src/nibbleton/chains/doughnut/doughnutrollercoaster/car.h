#pragma once

#include "nibbleton/chains/doughnut/doughnutrollercoaster/rider.h"
#include "nibbleton/physics/z_physics.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

class Track;

/// One car of the ride: a body on three wheels, which lie beside it on the map, and a rider. Its position is
/// its lower-left corner. It begins with its wheels locked.
class Car : public Prop {
 public:
  enum class Wheel { back, fore, middle };

  Car(ZPhysics& physics, int id, int colorId, Vec2 position);

  int id() const { return id_; }
  Rider& rider() const { return *rider_; }
  const Body& body() const { return body_; }
  const Body& wheel(Wheel which) const { return wheels_[int(which)]; }

  /// Notes that the wheel touches that piece of track, and tells whether it was on another before.
  bool comesOnto(Wheel which, int piece) { return std::exchange(pieces_[int(which)], piece) != piece; }

  void coupleTo(const Car& ahead);
  /// Radians a second, forward. How fast the car goes follows from the wheels' grip.
  void setCarSpeed(double speed);
  void setStopCar(bool locked);
  /// Keeps the car within 40 degrees of its present tilt, or lets it turn right over.
  void setAntiFlip(bool on);
  /// Draws the wheels towards the rail for one tick, as a real coaster's underwheels do.
  void clingTo(const Track& track);
  /// Sets the car down level and at rest.
  void standAt(Vec2 position);
  void showStreak(bool shown);

 protected:
  void onRender() override;

 private:
  void loadWheels();

  ZPhysics& physics_;
  int id_;
  int colorId_;
  Ref<Rider> rider_;
  Ref<Sprite> streak_;
  Body body_;
  std::array<Body, 3> wheels_;
  std::array<int, 3> pieces_{};
  Body stabiliser_;
};

}  // namespace nibbleton::doughnut
