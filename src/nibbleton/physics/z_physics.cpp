/*
 * Builds and steps the physics of one layer on a current world, which it shares with whoever else
 * holds it. A body is made bare from its BodyInfo and then given fixtures, either from the shapes
 * in that info or from an entry of a shape file. Builders pass through canBuild() first, and an
 * empty body handle makes the fixture step do nothing. Shape files are parsed on first use and
 * kept.
 */
#include "nibbleton/physics/z_physics.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "nibbleton/physics/debug_layer.h"
#include "nibbleton/physics/fixtures.h"
#include "nibbleton/physics/world.h"

namespace nibbleton {
namespace {

constexpr int kDebugZ = 9999;

// In the order of EdgePoints: a 960 by 640 screen gives (0, 0), (960, 0), (960, 640), (0, 640).
EdgePoints cornersOf(const engine::Screen& screen) {
  return {{{0, 0}, {screen.width, 0}, {screen.width, screen.height}, {0, screen.height}}};
}

ShapeInfo edge(engine::Vec2 from, engine::Vec2 to) {
  return {.shapeType = EShape::edge, .startPoint = from, .endPoint = to};
}

// Turns pixels into metres and degrees into radians: 64 pixels become 2, and 90 degrees about
// 1.571. `info.point` must be set, which createBareBody() checks beforehand.
b2BodyDef createDef(const BodyInfo& info) {
  b2BodyDef definition;
  definition.type = toBox(info.bodyType);
  definition.position = toBox(*info.point);
  definition.angle = info.angle * kToPi;
  definition.angularDamping = info.angularDamping;
  definition.linearDamping = info.linearDamping;
  definition.fixedRotation = info.fixedRotation;
  definition.allowSleep = info.allowSleep;
  return definition;
}

}  // namespace

World ZPhysics::createWorld(const WorldInfo& info) {
  world_ = std::make_shared<PhysicsWorld>(owner_, toBox(info.gravity));
  world_->native().SetAllowSleeping(info.isAllowSleeping);
  world_->native().SetContinuousPhysics(info.isContinuousPhysics);
  // Checked here because createWorldEdge() takes missing points to mean the screen's borders, and
  // a plain world should get no edges.
  if (info.edgePoints) createWorldEdge(info.edgePoints);
  return world_;
}

World ZPhysics::createWorldAndEdge(WorldInfo info) {
  if (!info.edgePoints) info.edgePoints = cornersOf(owner_.screen());
  return createWorld(info);
}

Body ZPhysics::createWorldEdge(const std::optional<EdgePoints>& points, bool isNeedRoof) {
  if (!canBuild()) return {};
  const auto [bottomLeft, bottomRight, topRight, topLeft] = points.value_or(cornersOf(owner_.screen()));
  // Box2D places fixtures relative to their body, so a body at the origin lets the corners serve
  // as world positions.
  BodyInfo info{.bodyType = EBodyType::staticBody,
                .point = engine::Vec2{},
                .friction = 1,
                .shape = {edge(bottomLeft, bottomRight), edge(bottomLeft, topLeft)}};
  if (isNeedRoof) info.shape.push_back(edge(topRight, topLeft));
  info.shape.push_back(edge(topRight, bottomRight));
  return world_->edgeBody = createBody(info);
}

Body ZPhysics::edgeBody() const { return world_ ? world_->edgeBody : Body{}; }

void ZPhysics::destroyWorld(World world) {
  if (!world) world = world_;
  // Others may still hold the world, so it is emptied as well as let go. Inside a contact listener
  // the bodies are merely queued, and the step in progress removes them at its end.
  if (world) world->clear();
  world_.reset();
}

bool ZPhysics::canBuild() const {
  if (!world_) return false;
  // Box2D is locked while it steps, and bodies and fixtures cannot be created then.
  if (!world_->native().IsLocked()) return true;
  owner_.engine().journal().error("physics: nothing can be built inside a contact listener");
  return false;
}

Body ZPhysics::createBareBody(const BodyInfo& info) {
  return canBuild() && info.point ? world_->add(createDef(info), info) : Body{};
}

Body ZPhysics::createBody(const BodyInfo& info) {
  Body body = createBareBody(info);
  addSimpleFixture(body, info);
  return body;
}

Body ZPhysics::createBody(const BodyInfo& info, std::string_view plistPath, std::string_view key) {
  Body body = createBareBody(info);
  addComplexFixture(body, plistPath, key);
  return body;
}

void ZPhysics::addSimpleFixture(const Body& body, const BodyInfo& info) {
  if (!body || !canBuild()) return;
  for (const ShapeInfo& shape : info.shape) {
    const auto fixture = createShape(shape, info);
    // A shape that yields no fixture is passed over silently, one that is refused is logged, and
    // the loop goes on to the rest either way.
    if (fixture && !addFixture(*body.native(), *fixture)) {
      owner_.engine().journal().error(fmt::format("physics: malformed {}", toString(shape.shapeType)));
    }
  }
}

void ZPhysics::addComplexFixture(const Body& body, std::string_view plistPath, std::string_view key) {
  if (!body || !canBuild()) return;
  for (const FixtureInfo& fixture : fixturesOf(plistPath, key)) {
    if (addFixture(*body.native(), fixture)) continue;
    owner_.engine().journal().error(fmt::format("malformed shape {} in {}", key, plistPath));
  }
}

std::span<const FixtureInfo> ZPhysics::fixturesOf(std::string_view plistPath, std::string_view key) {
  const ShapeFile& file = shapeFile(plistPath);
  // The span points into shapeFiles_, a std::map, whose entries stay put when further files are
  // added.
  if (const auto entry = file.find(key); entry != file.end()) return entry->second;
  owner_.engine().journal().error(fmt::format("missing shape {} in {}", key, plistPath));
  return {};
}

const ShapeFile& ZPhysics::shapeFile(std::string_view plistPath) {
  // The empty entry goes in before the file is read, so a missing or malformed file is tried once
  // and afterwards simply has no shapes. The path "physical/car.plist" is looked up as
  // "img/x2/physical/car.plist".
  const auto [entry, isNew] = shapeFiles_.try_emplace(std::string(plistPath));
  if (isNew) {
    const auto file = owner_.engine().files().find("img/x2/" + entry->first);
    const auto plist = file ? engine::readFile(*file) : std::nullopt;
    if (plist) entry->second = parseShapeFile(*plist).value_or(ShapeFile{});
  }
  return entry->second;
}

Body ZPhysics::bodyOf(const engine::Node& node) const { return world_ ? world_->bodyOf(node) : Body{}; }

void ZPhysics::tick(StepInfo step) {
  // Held here, since the listener may destroy or replace the current world.
  if (const World world = world_)
    world->step(engine::kTick, step.velocityIterations, step.positionIterations);
}

engine::ActionHandle ZPhysics::update(engine::Callback delegateTick) {
  // A callback of the caller's replaces this one, so it has to call tick() itself for the world to
  // move.
  if (!delegateTick) delegateTick = [this] { tick(); };
  return owner_.everyFrame(std::move(delegateTick));
}

std::optional<engine::Seconds> ZPhysics::getTimeStep() const {
  return world_ ? std::optional(world_->timeStep()) : std::nullopt;
}

void ZPhysics::openContactListener(ContactListener listener) {
  // The listener belongs to the world, not to this object: open it after createWorld(), and again
  // for each new world.
  if (world_) world_->setListener(std::move(listener));
}

void ZPhysics::openCollisionListener(engine::Callback poll) {
  // Stops the previous poll, so that two never run side by side.
  closeCollisionListener();
  actionCollisionListener_ = owner_.everyFrame(std::move(poll));
}

void ZPhysics::openDebug(engine::Node& node, bool isOpen) {
  if (isOpen && world_) node.addAt<PhysicsDebugLayer>(kDebugZ, world_);
}

}  // namespace nibbleton
