#pragma once

#include <memory>
#include <optional>

#include "nibbleton/physics/units.h"

class b2Joint;

namespace nibbleton {

struct JointRecord;

/// A weak handle to a joint, which ends with either of its bodies; a gear also ends with either of the joints
/// it couples. From then on the handle is false and does nothing.
class Joint {
 public:
  Joint() = default;
  explicit Joint(std::weak_ptr<JointRecord> record) : record_(std::move(record)) {}

  explicit operator bool() const { return native() != nullptr; }

  /// During a step this happens when the step has ended.
  void destroyJoint();

  /// Box2D's own joint, or null. Not to be kept.
  b2Joint* native() const;

 private:
  std::weak_ptr<JointRecord> record_;
};

class MouseJoint : public Joint {
 public:
  using Joint::Joint;
  void setTarget(Metres target);
};

/// A revolute or a wheel joint.
class MotorJoint : public Joint {
 public:
  using Joint::Joint;
  void enableMotor(bool enable);
  /// Radians a second, anticlockwise.
  void setMotorSpeed(double speed);
};

// Below, a `Vec2` is a point in pixels or a direction, angles are degrees, and motor speeds radians a second.
// A spring is stiffer at a higher frequency, and stops swinging at a damping ratio of 1.

/// Pulls the point of body B that lies at `target` after the target.
struct MouseJointInfo {
  engine::Vec2 target;
  double maxForce = 0;
  std::optional<double> frequencyHz;  ///< By default half the world's step rate.
  double dampingRatio = 1;
  bool collideConnected = false;
};

/// Glues the bodies together at body B's centre of mass.
struct WeldJointInfo {
  double frequencyHz = 1;  ///< 0 is rigid.
  double dampingRatio = 0;
  bool collideConnected = false;
};

/// A spring of rest length `length`, however far apart the points start. The bodies always collide.
struct DistanceJointInfo {
  std::optional<Metres> jointPointA;  ///< In the world; by default the centre of mass.
  std::optional<Metres> jointPointB;
  double length = 1;  ///< Metres.
  double frequencyHz = 32;
  double dampingRatio = 0;
};

/// Lets body B slide along `dir` without turning.
struct PrismaticJointInfo {
  engine::Vec2 dir;               ///< Zero counts as (1, 0).
  double lowerTranslation = -32;  ///< Pixels.
  double upperTranslation = 32;
  bool enableLimit = true;
  bool collideConnected = false;
};

/// Keeps two points, each in its body's own frame, at most `maxLength` apart. The bodies always collide.
struct RopeJointInfo {
  Metres localAnchorA{0.5, 0.5};
  Metres localAnchorB{0.5, 0.5};
  double maxLength = 4;  ///< Metres.
};

/// A hinge at body B's centre of mass. Its motor is always on: it brakes unless `maxMotorTorque` is 0.
struct RevoluteJointInfo {
  double lowerAngle = 0;
  double upperAngle = 0;
  bool enableLimit = false;
  double motorSpeed = 0;
  double maxMotorTorque = 11110;
  bool collideConnected = false;
};

/// Hangs both centres of mass from one rope.
struct PulleyJointInfo {
  std::optional<engine::Vec2> groundAnchorA;  ///< By default 320 pixels above the body.
  std::optional<engine::Vec2> groundAnchorB;
  double ratio = 1;
};

/// Couples two joints, each revolute or prismatic.
struct GearJointInfo {
  Joint joint1;
  Joint joint2;
  double ratio = 1;
};

/// Body B is a wheel, sprung along `axis`. It never collides with body A.
struct WheelJointInfo {
  engine::Vec2 axis{1, 0};
  bool enableMotor = false;
  double motorSpeed = 0;
  double maxMotorTorque = 0;
  double frequencyHz = 32;
  double dampingRatio = 0.2;
};

/// Brakes the bodies' sliding against each other, but not their turning.
struct FrictionJointInfo {
  double maxForce = 0;
};

}  // namespace nibbleton
