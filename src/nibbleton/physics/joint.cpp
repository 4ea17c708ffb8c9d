/*
 * Builds the joints of a `ZPhysics` world and steers them afterwards through weak handles. Each
 * create method asks `canJoin` first and gives an empty handle when refused. Otherwise it fills a
 * Box2D definition, in metres and radians, and wraps what `world_->add` returns. Later calls find
 * the joint again through `native`, so they do nothing once it has gone.
 */
#include "nibbleton/physics/joint.h"

#include <algorithm>

#include "nibbleton/physics/world.h"
#include "nibbleton/physics/z_physics.h"

namespace nibbleton {
namespace {

constexpr Metres kPulleyHeight{0, 10};

// Box2D's wheel and revolute joints have motor methods of the same names but no common base that
// declares them, so `change` is compiled for both. Whatever is not a wheel is taken for a revolute
// joint: a `MotorJoint` must never wrap another kind.
template <class Change>
void changeMotor(b2Joint* joint, Change change) {
  if (!joint) return;
  if (joint->GetType() == e_wheelJoint) {
    change(static_cast<b2WheelJoint&>(*joint));
  } else {
    change(static_cast<b2RevoluteJoint&>(*joint));
  }
}

/// For a definition whose bodies are set.
template <class Definition>
void setSpring(Definition& definition, double frequencyHz, double dampingRatio) {
  // Box2D wants stiffness and damping, not a frequency, and derives them from the masses of both
  // bodies. Two bodies of 1 kg at 1 Hz give 0.5 * (2 * pi)^2, about 19.7 N/m. The result is fixed
  // here and does not follow a later change of mass.
  b2LinearStiffness(definition.stiffness, definition.damping, frequencyHz, dampingRatio, definition.bodyA,
                    definition.bodyB);
}

b2Vec2 unitAxis(engine::Vec2 direction) {
  b2Vec2 axis(direction.x, direction.y);
  // `Normalize` returns the old length, and 0 for a vector too short to have a direction. (3, 4)
  // becomes (0.6, 0.8).
  return axis.Normalize() > 0 ? axis : b2Vec2(1, 0);
}

// Box2D's gear accepts no other kinds of joint. The handle is tested first because `native` may be
// null.
bool isGearable(const Joint& joint) {
  return joint &&
         (joint.native()->GetType() == e_revoluteJoint || joint.native()->GetType() == e_prismaticJoint);
}

}  // namespace

b2Joint* Joint::native() const {
  const auto record = record_.lock();
  return record ? &record->joint : nullptr;
}

void Joint::destroyJoint() {
  if (const auto record = record_.lock()) record->world.destroy(record->joint);
}

void MouseJoint::setTarget(Metres target) {
  // The cast relies on this handle having been made by `createMouseJoint`.
  if (*this) static_cast<b2MouseJoint*>(native())->SetTarget(toBox(target));
}

void MotorJoint::enableMotor(bool enable) {
  changeMotor(native(), [=](auto& joint) { joint.EnableMotor(enable); });
}

void MotorJoint::setMotorSpeed(double speed) {
  changeMotor(native(), [=](auto& joint) { joint.SetMotorSpeed(speed); });
}

// Both bodies must be alive, belong to this very world and differ: Box2D links a joint into the
// lists of its two bodies, which can't span worlds, and it refuses to join a body to itself.
bool ZPhysics::canJoin(const Body& a, const Body& b) const {
  const auto inWorld = [this](const Body& body) {
    return body && body.native()->GetWorld() == &world_->native();
  };
  return canBuild() && inWorld(a) && inWorld(b) && !a.is(b);
}

MouseJoint ZPhysics::createMouseJoint(const Body& a, const Body& b, const MouseJointInfo& info) {
  if (!canJoin(a, b)) return {};
  b2MouseJointDef definition;
  definition.bodyA = a.native();
  definition.bodyB = b.native();
  definition.target = toBox(info.target);
  definition.maxForce = info.maxForce;
  definition.collideConnected = info.collideConnected;
  // With a step of 1/60 second the default is 0.5 * 60 = 30 Hz. The bodies have to be set by now,
  // as their masses are read.
  setSpring(definition, info.frequencyHz.value_or(0.5 / world_->timeStep()), info.dampingRatio);
  return MouseJoint(world_->add(definition));
}

Joint ZPhysics::createWeldJoint(const Body& a, const Body& b, const WeldJointInfo& info) {
  if (!canJoin(a, b)) return {};
  b2WeldJointDef definition;
  // Also records the present angle between the bodies, which the weld then holds.
  definition.Initialize(a.native(), b.native(), toBox(b.worldCenter()));
  definition.collideConnected = info.collideConnected;
  // The weld's spring acts on the angle, so this goes by the bodies' rotational inertia instead of
  // their masses. A frequency of 0 gives a stiffness of 0, which Box2D takes as rigid.
  b2AngularStiffness(definition.stiffness, definition.damping, info.frequencyHz, info.dampingRatio,
                     a.native(), b.native());
  return Joint(world_->add(definition));
}

Joint ZPhysics::createDistanceJoint(const Body& a, const Body& b, const DistanceJointInfo& info) {
  if (!canJoin(a, b)) return {};
  b2DistanceJointDef definition;
  definition.Initialize(a.native(), b.native(), toBox(info.jointPointA.value_or(a.worldCenter())),
                        toBox(info.jointPointB.value_or(b.worldCenter())));
  // Initialize has pinned both limits to the distance it found; equal limits are what makes a rod rigid.
  const bool rigid = info.frequencyHz <= 0;
  // Has to follow `Initialize`, which would overwrite it. A length of 2 at 0 Hz sets both limits
  // to 2 metres; at 32 Hz the limits are 0 and the largest float, and only the spring pulls
  // towards 2.
  definition.length = info.length;
  definition.minLength = rigid ? info.length : 0;
  definition.maxLength = rigid ? info.length : b2_maxFloat;
  definition.collideConnected = true;
  setSpring(definition, info.frequencyHz, info.dampingRatio);
  return Joint(world_->add(definition));
}

Joint ZPhysics::createPrismaticJoint(const Body& a, const Body& b, const PrismaticJointInfo& info) {
  if (!canJoin(a, b)) return {};
  b2PrismaticJointDef definition;
  definition.Initialize(a.native(), b.native(), toBox(b.worldCenter()), unitAxis(info.dir));
  // Limits given the wrong way round are put in order, since Box2D requires the lower one first.
  // The default of -32 to 32 pixels becomes -1 to 1 metre, counted from where the bodies are now.
  definition.lowerTranslation = std::min(info.lowerTranslation, info.upperTranslation) / kPtmRatio;
  definition.upperTranslation = std::max(info.lowerTranslation, info.upperTranslation) / kPtmRatio;
  definition.enableLimit = info.enableLimit;
  definition.collideConnected = info.collideConnected;
  return Joint(world_->add(definition));
}

// Box2D has no rope: a distance joint with limits and no spring is one.
Joint ZPhysics::createRopeJoint(const Body& a, const Body& b, const RopeJointInfo& info) {
  if (!canJoin(a, b)) return {};
  b2DistanceJointDef definition;
  definition.bodyA = a.native();
  definition.bodyB = b.native();
  definition.localAnchorA = toBox(info.localAnchorA);
  definition.localAnchorB = toBox(info.localAnchorB);
  // The stiffness stays at its default of 0, so nothing pulls before the limit: with a `maxLength`
  // of 4, anchors 3 metres apart move freely.
  definition.length = definition.maxLength = info.maxLength;
  definition.minLength = 0;
  definition.collideConnected = true;
  return Joint(world_->add(definition));
}

MotorJoint ZPhysics::createRevoluteJoint(const Body& a, const Body& b, const RevoluteJointInfo& info) {
  if (!canJoin(a, b)) return {};
  b2RevoluteJointDef definition;
  definition.Initialize(a.native(), b.native(), toBox(b.worldCenter()));
  // Box2D measures these from the angle between the bodies at this moment, not from the world's
  // axes.
  definition.lowerAngle = info.lowerAngle * kToPi;
  definition.upperAngle = info.upperAngle * kToPi;
  definition.enableLimit = info.enableLimit;
  definition.enableMotor = true;
  definition.motorSpeed = info.motorSpeed;
  definition.maxMotorTorque = info.maxMotorTorque;
  definition.collideConnected = info.collideConnected;
  return MotorJoint(world_->add(definition));
}

Joint ZPhysics::createPulleyJoint(const Body& a, const Body& b, const PulleyJointInfo& info) {
  // Box2D aborts on a ratio that is not above its epsilon, so zero and negative ratios give an
  // empty handle.
  if (!canJoin(a, b) || info.ratio <= b2_epsilon) return {};
  const auto ground = [](const Body& body, std::optional<engine::Vec2> anchor) {
    return anchor ? toBox(*anchor) : toBox(body.worldCenter() + kPulleyHeight);
  };
  b2PulleyJointDef definition;
  // Measures both rope lengths now and keeps length A + ratio * length B constant. With the
  // default anchors and ratio that is 10 + 10 = 20 metres: when A sinks to 11, B rises to 9.
  definition.Initialize(a.native(), b.native(), ground(a, info.groundAnchorA), ground(b, info.groundAnchorB),
                        toBox(a.worldCenter()), toBox(b.worldCenter()), info.ratio);
  return Joint(world_->add(definition));
}

Joint ZPhysics::createGearJoint(const Body& a, const Body& b, const GearJointInfo& info) {
  if (!canJoin(a, b) || !isGearable(info.joint1) || !isGearable(info.joint2)) return {};
  // Box2D drives body B of each joint whatever it is told, and its lists break if it is told of others.
  b2GearJointDef definition;
  // `a` and `b` serve only for the test above.
  definition.bodyA = info.joint1.native()->GetBodyB();
  definition.bodyB = info.joint2.native()->GetBodyB();
  definition.joint1 = info.joint1.native();
  definition.joint2 = info.joint2.native();
  // Keeps the first joint's coordinate + ratio * the second's constant: at a ratio of 2, half a
  // radian on the second turns the first back by one.
  definition.ratio = info.ratio;
  return Joint(world_->add(definition));
}

MotorJoint ZPhysics::createWheelJoint(const Body& a, const Body& b, const WheelJointInfo& info) {
  if (!canJoin(a, b)) return {};
  b2WheelJointDef definition;
  definition.Initialize(a.native(), b.native(), toBox(b.worldCenter()), unitAxis(info.axis));
  definition.enableMotor = info.enableMotor;
  definition.motorSpeed = info.motorSpeed;
  definition.maxMotorTorque = info.maxMotorTorque;
  // Comes after `Initialize`, which sets the bodies whose masses are read.
  setSpring(definition, info.frequencyHz, info.dampingRatio);
  return MotorJoint(world_->add(definition));
}

Joint ZPhysics::createFrictionJoint(const Body& a, const Body& b, const FrictionJointInfo& info) {
  if (!canJoin(a, b)) return {};
  b2FrictionJointDef definition;
  definition.Initialize(a.native(), b.native(), toBox(b.worldCenter()));
  // `maxTorque` keeps its default of 0, which is why turning is not braked.
  definition.maxForce = info.maxForce;
  return Joint(world_->add(definition));
}

}  // namespace nibbleton
