#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "nibbleton/physics/body.h"
#include "nibbleton/physics/contact.h"
#include "nibbleton/physics/joint.h"
#include "nibbleton/physics/shape_file.h"

namespace nibbleton {

class PhysicsWorld;

/// A world lives for as long as it is current or somebody holds it.
using World = std::shared_ptr<PhysicsWorld>;

/// In pixels: bottom left, bottom right, top right, top left.
using EdgePoints = std::array<engine::Vec2, 4>;

struct WorldInfo {
  Metres gravity{0, -9.8};  ///< Metres a second squared.
  bool isAllowSleeping = true;
  bool isContinuousPhysics = true;
  std::optional<EdgePoints> edgePoints;
};

struct StepInfo {
  int velocityIterations = 8;
  int positionIterations = 8;
};

/// Rigid-body physics for one layer, which holds it as a member: `ZPhysics physics_{*this};`. Its stepping,
/// its listener and its world end with that layer, so there is nothing to tear down.
///
/// Builders work on the current world. Without one, without a living body, or inside a contact listener,
/// they make nothing and return an empty handle. Bodies and joints are changed and destroyed through their
/// handles.
class ZPhysics {
 public:
  explicit ZPhysics(engine::Node& owner) : owner_(owner) {}
  ZPhysics(const ZPhysics&) = delete;
  ZPhysics& operator=(const ZPhysics&) = delete;

  // Worlds.

  /// The new world becomes the current one.
  World createWorld(const WorldInfo& info = {});
  /// The same, with edges along the screen's borders unless `info` has its own.
  World createWorldAndEdge(WorldInfo info = {});
  /// A floor and two walls with friction 1, by default along the screen's borders.
  Body createWorldEdge(const std::optional<EdgePoints>& points = {}, bool isNeedRoof = false);
  /// What `createWorldEdge` made in the current world.
  Body edgeBody() const;
  const World& getWorld() const { return world_; }
  void setWorld(World world) { world_ = std::move(world); }
  /// Empties `world`, by default the current one. Either way no world is current afterwards.
  void destroyWorld(World world = {});

  // Bodies.

  /// With the shapes and the material of `info`.
  Body createBody(const BodyInfo& info);
  /// With the fixtures of an entry of a shape file, such as ("physical/car.plist", "wheel").
  Body createBody(const BodyInfo& info, std::string_view plistPath, std::string_view key);
  void addSimpleFixture(const Body& body, const BodyInfo& info);
  /// A missing file or entry adds nothing, and is an error in the journal.
  void addComplexFixture(const Body& body, std::string_view plistPath, std::string_view key);
  /// That entry as it stands in the file, for drawing along it.
  std::span<const FixtureInfo> fixturesOf(std::string_view plistPath, std::string_view key);
  /// The body that `node` follows in the current world.
  Body bodyOf(const engine::Node& node) const;

  // Joints.

  /// `a` is only what the joint hangs from, normally the edge body.
  MouseJoint createMouseJoint(const Body& a, const Body& b, const MouseJointInfo& info);
  Joint createWeldJoint(const Body& a, const Body& b, const WeldJointInfo& info = {});
  Joint createDistanceJoint(const Body& a, const Body& b, const DistanceJointInfo& info = {});
  Joint createPrismaticJoint(const Body& a, const Body& b, const PrismaticJointInfo& info = {});
  Joint createRopeJoint(const Body& a, const Body& b, const RopeJointInfo& info = {});
  MotorJoint createRevoluteJoint(const Body& a, const Body& b, const RevoluteJointInfo& info = {});
  Joint createPulleyJoint(const Body& a, const Body& b, const PulleyJointInfo& info = {});
  Joint createGearJoint(const Body& a, const Body& b, const GearJointInfo& info);
  MotorJoint createWheelJoint(const Body& a, const Body& b, const WheelJointInfo& info = {});
  Joint createFrictionJoint(const Body& a, const Body& b, const FrictionJointInfo& info = {});

  // Running.

  /// Advances the current world by one tick of the clock, then moves each node after its body.
  void tick(StepInfo step = {});
  /// Calls `delegateTick`, or else `tick`, every frame until the handle is stopped.
  engine::ActionHandle update(engine::Callback delegateTick = {});
  std::optional<engine::Seconds> getTimeStep() const;

  /// Replaces the current world's listener. The contacts that a destroyed body leaves are not reported.
  void openContactListener(ContactListener listener);
  void closeContactListener() { openContactListener({}); }
  /// Calls `poll` about once a frame, for collision tests of the scene's own.
  void openCollisionListener(engine::Callback poll);
  void closeCollisionListener() { actionCollisionListener_.stop(); }

  /// Outlines the current world's shapes and joints over `node`, whose coordinates must be the world's.
  void openDebug(engine::Node& node, bool isOpen);

 private:
  bool canBuild() const;
  bool canJoin(const Body& a, const Body& b) const;
  Body createBareBody(const BodyInfo& info);
  const ShapeFile& shapeFile(std::string_view plistPath);

  engine::Node& owner_;
  World world_;
  std::map<std::string, ShapeFile, std::less<>> shapeFiles_;
  engine::ActionHandle actionCollisionListener_;
};

}  // namespace nibbleton
