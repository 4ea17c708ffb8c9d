/*
 * Wraps a Box2D world and keeps a record for each body and joint added through it, in maps keyed
 * by the Box2D pointer. Handles refer to these records, so erasing one ends its handles. During
 * step() Box2D calls back into report(), and removals asked for meanwhile wait in the doomed
 * lists. They are carried out once Box2D has returned, before the nodes are moved to the bodies
 * that remain.
 */
#include "nibbleton/physics/world.h"

#include <utility>

#include "engine/engine.h"

namespace nibbleton {
namespace {

bool couples(b2Joint& candidate, const b2Joint& joint) {
  if (candidate.GetType() != e_gearJoint) return false;
  auto& gear = static_cast<b2GearJoint&>(candidate);
  return gear.GetJoint1() == &joint || gear.GetJoint2() == &joint;
}

// A gear joint points at the two joints it couples, so it has to go before either. The search
// starts afresh on each call, which lets destroy() repeat it until null comes back.
b2Joint* findGear(b2World& world, const b2Joint& coupled) {
  for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
    if (couples(*joint, coupled)) return joint;
  }
  return nullptr;
}

}  // namespace

b2BodyType toBox(EBodyType type) {
  if (type == EBodyType::staticBody) return b2_staticBody;
  return type == EBodyType::kinematicBody ? b2_kinematicBody : b2_dynamicBody;
}

void ensureMass(b2Body& body) {
  if (body.GetType() != b2_dynamicBody || body.GetMass() > 0) return;
  const b2MassData unit{.mass = 1, .center = {0, 0}, .I = 0};
  body.SetMassData(&unit);
}

PhysicsWorld::PhysicsWorld(engine::Node& owner, b2Vec2 gravity) : owner_(owner), world_(gravity) {
  world_.SetContactListener(this);
}

Body PhysicsWorld::add(const b2BodyDef& definition, const BodyInfo& info) {
  b2Body* body = world_.CreateBody(&definition);
  ensureMass(*body);
  return Body(bodies_[body] = std::make_shared<BodyRecord>(
                  BodyRecord{*this, *body, info.userData, info.space, info.bodyName}));
}

std::weak_ptr<JointRecord> PhysicsWorld::add(const b2JointDef& definition) {
  b2Joint* joint = world_.CreateJoint(&definition);
  return joints_[joint] = std::make_shared<JointRecord>(JointRecord{*this, *joint});
}

// Joints go first and through destroy(), so that their records go too. DestroyBody would free them
// itself and leave joints_ with dangling pointers.
void PhysicsWorld::destroy(b2Body& body) {
  if (world_.IsLocked()) {
    doomedBodies_.emplace_back(bodies_.at(&body));
    return;
  }
  while (b2JointEdge* edge = body.GetJointList()) destroy(*edge->joint);
  // Box2D ends the body's contacts while it is half taken apart; with its record gone they go unreported.
  bodies_.erase(&body);
  world_.DestroyBody(&body);
}

void PhysicsWorld::destroy(b2Joint& joint) {
  if (world_.IsLocked()) {
    doomedJoints_.emplace_back(joints_.at(&joint));
    return;
  }
  while (b2Joint* gear = findGear(world_, joint)) destroy(*gear);
  joints_.erase(&joint);
  world_.DestroyJoint(&joint);
}

void PhysicsWorld::clear() {
  // The exchange reads the next body before the current one is freed.
  for (b2Body* body = world_.GetBodyList(); body;) destroy(*std::exchange(body, body->GetNext()));
}

Body PhysicsWorld::bodyOf(const engine::Node& node) const {
  // Box2D puts new bodies at the head of its list, so of two that follow one node the newer is
  // found.
  for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
    const auto& record = bodies_.at(body);
    if (record->userData.get() == &node) return Body(record);
  }
  return {};
}

void PhysicsWorld::step(double seconds, int velocityIterations, int positionIterations) {
  timeStep_ = seconds;
  world_.Step(seconds, velocityIterations, positionIterations);
  destroyDoomed();
  moveNodes();
}

void PhysicsWorld::report(EContactType type, b2Contact& contact) {
  if (!listener_ || !owner_) return;
  const auto a = bodies_.find(contact.GetFixtureA()->GetBody());
  const auto b = bodies_.find(contact.GetFixtureB()->GetBody());
  if (a == bodies_.end() || b == bodies_.end()) return;

  Contact event{.type = type, .bodyA = Body(a->second), .bodyB = Body(b->second)};
  // Sensor contacts, for one, have no manifold points; the event's point then keeps its default.
  if (contact.GetManifold()->pointCount > 0) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    event.point = toMetres(manifold.points[0]);
  }
  // A copy, as it may close or replace itself; guarded, as an exception would leave the world locked.
  owner_->engine().guard([&, listener = listener_] { listener(event); });
}

void PhysicsWorld::destroyDoomed() {
  // The lists are emptied before the loops run. Joints precede bodies, since destroying a body
  // takes its joints along.
  for (Joint& joint : std::exchange(doomedJoints_, {})) joint.destroyJoint();
  for (Body& body : std::exchange(doomedBodies_, {})) body.destroyBody();
}

void PhysicsWorld::moveNodes() {
  for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
    const BodyRecord& record = *bodies_.at(body);
    engine::Node* node = record.userData.get();
    if (!node) continue;
    // A body at (2, 3) metres comes to (64, 96) pixels, and an angle of pi/2 to a rotation of -90.
    const engine::Vec2 point = toPixels(body->GetPosition());
    node->setPosition(record.space == BodySpace::screen ? node->toParent(point) : point);
    node->setRotation(-body->GetAngle() * kToD);
  }
}

}  // namespace nibbleton
