#pragma once

// The inside of the wrapper. Scenes include z_physics.h, which keeps Box2D out of their way.

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"
#include "nibbleton/physics/contact.h"
#include "nibbleton/physics/joint.h"

namespace nibbleton {

class PhysicsWorld;

inline b2Vec2 toBox(Metres metres) { return b2Vec2(metres.x, metres.y); }
inline b2Vec2 toBox(engine::Vec2 pixels) { return toBox(ccpToVecRatio(pixels)); }
inline Metres toMetres(b2Vec2 vector) { return {vector.x, vector.y}; }
inline engine::Vec2 toPixels(b2Vec2 vector) { return vecToCcpRatio(toMetres(vector)); }
b2BodyType toBox(EBodyType type);

/// Gives a dynamic body without density a mass of 1. Box2D leaves it at 0, which no joint could move, and
/// works it out anew whenever the fixtures, the type or the fixed rotation change.
void ensureMass(b2Body& body);

/// What the handles point at. Its world is its only owner.
struct BodyRecord {
  PhysicsWorld& world;
  b2Body& body;
  engine::Ref<engine::Node> userData;
  BodySpace space;
  std::string bodyName;
};

struct JointRecord {
  PhysicsWorld& world;
  b2Joint& joint;
};

/// A Box2D world with the records of its bodies and joints.
class PhysicsWorld : private b2ContactListener {
 public:
  /// Contacts are reported only while `owner` is in its scene.
  PhysicsWorld(engine::Node& owner, b2Vec2 gravity);

  b2World& native() { return world_; }

  Body add(const b2BodyDef& definition, const BodyInfo& info);
  std::weak_ptr<JointRecord> add(const b2JointDef& definition);
  /// These three wait for the end of a running step.
  void destroy(b2Body& body);
  void destroy(b2Joint& joint);
  void clear();

  Body bodyOf(const engine::Node& node) const;

  /// Advances the world, then puts every node where its body is.
  void step(double seconds, int velocityIterations, int positionIterations);
  double timeStep() const { return timeStep_; }

  void setListener(ContactListener listener) { listener_ = std::move(listener); }

  Body edgeBody;

 private:
  void BeginContact(b2Contact* contact) override { report(EContactType::beginContact, *contact); }
  void EndContact(b2Contact* contact) override { report(EContactType::endContact, *contact); }
  void PreSolve(b2Contact* contact, const b2Manifold*) override { report(EContactType::preSolve, *contact); }
  void PostSolve(b2Contact* contact, const b2ContactImpulse*) override {
    report(EContactType::postSolve, *contact);
  }

  void report(EContactType type, b2Contact& contact);
  void destroyDoomed();
  void moveNodes();

  engine::Ref<engine::Node> owner_;
  b2World world_;
  std::unordered_map<const b2Body*, std::shared_ptr<BodyRecord>> bodies_;
  std::unordered_map<const b2Joint*, std::shared_ptr<JointRecord>> joints_;
  std::vector<Body> doomedBodies_;
  std::vector<Joint> doomedJoints_;
  ContactListener listener_;
  double timeStep_ = engine::kTick;
};

}  // namespace nibbleton
