/*
 * Exercises the physics wrapper on real Box2D worlds, stepped tick by tick without a window. A
 * fixture gives each test a layer that owns the physics, a fresh world and a shapeless static
 * ground at the origin; tests add balls, shapes or joints, run some time and compare positions
 * with values worked out by hand. Positions are in points and speeds in metres, at 32 points to
 * the metre. Handles to bodies, joints and worlds turn false once what they refer to is gone,
 * which several tests rely on.
 */
#include "nibbleton/physics/z_physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "nibbleton/physics/world.h"

namespace nibbleton {
namespace {

using engine::Node;
using engine::Vec2;

// The chain runs from right to left, which makes its upper side the solid one. The wheel's circle
// is centred at 14, 14 from the body's own origin, and its negative group keeps such wheels from
// colliding with each other.
constexpr const char* kShapes = R"(<plist><dict><key>bodies</key><dict>
  <key>ground</key><array><dict>
    <key>type</key><string>chain</string><key>points</key><string>600 0 500 0 -500 0 -600 0</string>
  </dict></array>
  <key>wheel</key><array><dict>
    <key>type</key><string>circle</string><key>points</key><string>14 14</string>
    <key>radius</key><real>14</real><key>density</key><real>5</real><key>groupIndex</key><real>-1</real>
  </dict></array>
</dict></dict></plist>)";

struct PhysicalLayer : Node {
  ZPhysics physics{*this};
};

class Physics : public testing::Test {
 protected:
  Physics() {
    // Whatever the engine reports ends up in errors, so a test can ask for silence or count its
    // complaints.
    engine.journal().listen([this](auto, std::string_view text) { errors.emplace_back(text); });
    physics.createWorld();
    ground = physics.createBody({.bodyType = EBodyType::staticBody, .point = Vec2{}});
  }

  Body ball(Vec2 point, Node* node = nullptr) {
    // The radius of 16 points is half a metre, so a ball resting on a floor at 0 has its centre at
    // 16.
    return physics.createBody({.point = point, .userData = node, .density = 1, .shape = {circleShape(16)}});
  }
  void run(double seconds) {
    // One tick is a sixtieth of a second: run(0.25) makes 15 ticks.
    for (int i = 0; i < seconds * 60; ++i) physics.tick();
  }
  void switchGravityOff() { physics.getWorld()->native().SetGravity({0, 0}); }

  // The members are built in this order: the layer needs the engine's stage, and physics refers
  // into the layer.
  engine::Engine engine{{.root = "."}};
  PhysicalLayer& layer = engine.stage().add<PhysicalLayer>();
  ZPhysics& physics = layer.physics;
  Body ground;
  std::vector<std::string> errors;
};

// Passes within one point of the wanted place. The first argument is evaluated again for the
// message on failure, so it must have no side effects.
#define EXPECT_AT(point, wantedX, wantedY) \
  EXPECT_LT(distance(point, Vec2{wantedX, wantedY}), 1) << (point).x << ", " << (point).y

TEST_F(Physics, NodesFollowTheirBodiesInEitherSpace) {
  Node& bag = layer.add<Node>().setPosition({10, 20});
  Node& plain = bag.add<Node>();
  Node& noodle = bag.add<Node>();
  // Without a space the point is taken in the node's parent, so plain lands on 64, 32 itself. In
  // screen space the bag's offset comes off: 64 - 10 and 32 - 20 give 54, 12.
  BodyInfo info{.bodyType = EBodyType::staticBody, .point = Vec2{64, 32}, .angle = 90, .userData = &plain};
  const Body body = physics.createBody(info);
  info.userData = &noodle;
  info.space = BodySpace::screen;
  physics.createBody(info);
  physics.update();
  engine.tick();

  EXPECT_EQ(body.worldCenter(), (Metres{2, 1}));
  EXPECT_AT(plain.position(), 64, 32);
  // Bodies turn anticlockwise and nodes clockwise, hence the changed sign.
  EXPECT_NEAR(plain.rotation(), -90, 1e-3);
  EXPECT_AT(noodle.position(), 54, 12);
  EXPECT_TRUE(physics.bodyOf(plain).is(body));

  plain.removeFromParent();
  engine.tick();
  engine.tick();
  // The body outlives its node, so the link must be cleared or it would point at a dead node.
  EXPECT_EQ(body.userData(), nullptr);
}

TEST_F(Physics, EdgesHoldABallAndOnlyARoofStopsItsFlight) {
  for (const bool roof : {false, true}) {
    physics.createWorld();
    physics.createWorldEdge({}, roof);
    Body body = ball({480, 100});
    // At 25 metres a second the ball would rise 25 * 25 / (2 * 9.8), about 32 metres or 1020
    // points, far past the top of the screen unless a roof stops it.
    body.setLinearVelocity({roof ? 3.0 : -3.0, 25});
    double highest = 0;
    // These 15 s cover the flight of about 5 s and leave the ball time to settle on the floor.
    for (int i = 0; i < 900; ++i) {
      physics.tick();
      highest = std::max(highest, body.position().y);
    }
    EXPECT_EQ(highest > 540, !roof);
    EXPECT_NEAR(body.position().y, 16, 1);
    EXPECT_TRUE(engine.screen().rect().contains(body.position()));
  }
}

TEST_F(Physics, ShapeFilesGiveOffsetsMaterialAndOneSidedChains) {
  // The process id keeps test runs that share a temporary directory apart.
  const engine::Path folder = testing::TempDir() + "shapes" + std::to_string(getpid());
  engine::writeFile(folder / "img/x2/physical/car.plist", kShapes);
  engine.files().setSearchPaths({folder});
  physics.addComplexFixture(ground, "physical/car.plist", "ground");
  const Body above = physics.createBody({.point = Vec2{0, 50}}, "physical/car.plist", "wheel");
  Body below = physics.createBody({.point = Vec2{0, -60}}, "physical/car.plist", "wheel");
  // Its centre starts at -46 and climbs about 5.1 metres, or 163 points, so it clears the chain
  // from below and then comes to rest on top of it.
  below.setLinearVelocity({0, 10});
  run(4);
  std::filesystem::remove_all(folder);

  EXPECT_AT(vecToCcpRatio(above.worldCenter()), 14, 14);
  EXPECT_AT(vecToCcpRatio(below.worldCenter()), 14, 14);  // Through the chain, and through its own group.
  EXPECT_THAT(errors, testing::IsEmpty());

  // A name missing from the file and a missing file each report one error.
  physics.addComplexFixture(ground, "physical/car.plist", "none");
  physics.addComplexFixture(ground, "physical/none.plist", "wheel");
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(Physics, WhatCannotBeBuiltGivesAHarmlessHandle) {
  // A body without a point is not built at all.
  EXPECT_FALSE(physics.createBody({}));
  // A chain without points and a polygon whose points lie on one line give no fixture. The body
  // itself exists, but has no group to report.
  const Body bare =
      physics.createBody({.point = Vec2{},
                          .shape = {{.shapeType = toShape("Chain")},
                                    {.shapeType = EShape::polygon, .points = {{0, 0}, {5, 5}, {9, 9}}}}});
  EXPECT_EQ(bare.getGroupIndex(), std::nullopt);
  EXPECT_FALSE(physics.createWeldJoint(bare, {}));
  EXPECT_FALSE(physics.createGearJoint(ground, bare, {}));

  const World first = physics.getWorld();
  physics.createWorld();
  // The ground belongs to the first world and the ball to the second, and a joint cannot span two
  // worlds.
  EXPECT_FALSE(physics.createWeldJoint(ground, ball({})));
  // The handle first still holds the old world, so its bodies live on after the new one was made.
  EXPECT_TRUE(bare);

  physics.destroyWorld(first);
  EXPECT_FALSE(bare);
  // No world is current after this, so the ball below is an empty handle, and the calls on it do
  // nothing.
  EXPECT_FALSE(physics.getWorld());
  Body none = ball({});
  none.setBodyAngle(5);
  none.destroyBody();
  physics.tick();
  EXPECT_FALSE(none);
}

TEST_F(Physics, AListenerHearsEveryPhaseAndMayDestroyButNotBuild) {
  const Body floor = physics.createWorldEdge();
  // The bounce lifts it off the floor again, which is what brings the endContact.
  Body bouncer = physics.createBody({.point = Vec2{100, 40}, .restitution = 0.8, .shape = {circleShape(16)}});
  std::vector<Contact> heard;
  physics.openContactListener([&](const Contact& contact) {
    heard.push_back(contact);
    EXPECT_TRUE(contact.other(bouncer).is(floor));
    if (contact.type != EContactType::endContact) return;
    bouncer.destroyBody();
    // Box2D is locked during a step, so building is refused with an error, the one counted at the
    // end.
    EXPECT_FALSE(ball({}));
  });
  run(2);

  ASSERT_GE(heard.size(), 4u);
  EXPECT_EQ(heard[0].type, EContactType::beginContact);
  EXPECT_EQ(heard[1].type, EContactType::preSolve);
  EXPECT_EQ(heard[2].type, EContactType::postSolve);
  EXPECT_AT(heard[0].getContactWorldPoint(), 100, 0);
  // Bodies that have parted share no point of contact, so the place given is one far off the
  // stage.
  EXPECT_AT(heard.back().getContactWorldPoint(), -32000, -32000);
  EXPECT_FALSE(bouncer);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(Physics, TheListenerAndTheNodeLinksEndWithTheLayer) {
  physics.createWorldEdge();
  Body destroyed = ball({100, 16});
  Body survivor = ball({200, 16}, &layer.add<Node>());
  // Both balls now rest on the floor, so there are contacts whose end a listener could hear.
  run(0.1);
  physics.openContactListener([](const Contact&) { ADD_FAILURE(); });
  destroyed.destroyBody();

  // This handle keeps the world alive after its layer has gone, so that it can still be stepped.
  const World kept = physics.getWorld();
  layer.removeFromParent();
  engine.tick();
  // The hop lasts about a second, so the steps below include leaving the floor and landing, and a
  // listener left behind would be called.
  survivor.setLinearVelocity({0, 5});
  for (int i = 0; i < 120; ++i) kept->step(engine::kTick, 8, 8);
  EXPECT_EQ(survivor.userData(), nullptr);
}

TEST_F(Physics, DebugDrawingOutlinesABodyWhereItIsNow) {
  Body body = ball({100, 100});
  physics.openDebug(layer, false);
  EXPECT_TRUE(layer.children().empty());
  physics.openDebug(layer, true);
  body.setBodyPosition({300, 270});
  const engine::Image screen = engine.renderer().captureScreen({960, 540});
  // At 300, 270 the rim is at x 284 and 292 lies inside, so the line shows against an unfilled
  // middle. The rim of the old place, 84 across and 540 - 100 = 440 down, must be blank.
  EXPECT_NE(screen.at(284, 270), screen.at(292, 270));
  EXPECT_EQ(screen.at(84, 440), screen.at(292, 270));
}

TEST_F(Physics, AMouseJointDragsOnlyWithForce) {
  switchGravityOff();
  const Body strong = ball({0, 0}), weak = ball({0, 200});
  // Targets here are in metres: 5, 1 is 160, 32 in points. The weak joint keeps its default force,
  // which does not move the ball.
  physics.createMouseJoint(ground, strong, {.target = {0, 0}, .maxForce = 1000}).setTarget({5, 1});
  physics.createMouseJoint(ground, weak, {.target = {0, 200}}).setTarget({5, 1});
  run(2);
  EXPECT_AT(strong.position(), 160, 32);
  EXPECT_AT(weak.position(), 0, 200);
}

TEST_F(Physics, AWeldHoldsItsPlaceAndIsSoftUnlessToldOtherwise) {
  Body soft = ball({100, 0}), rigid = ball({200, 0});
  physics.createWeldJoint(ground, soft);
  // In Box2D a frequency of 0 means no spring, so this weld is rigid.
  physics.createWeldJoint(ground, rigid, {.frequencyHz = 0});
  // A 1 Hz spring set off at 3 radians a second swings out furthest after 0.25 s, by 3 / (2 * pi)
  // = 0.48 radians, about 27 degrees.
  soft.setAngularVelocity(3);
  rigid.setAngularVelocity(3);
  run(0.25);
  EXPECT_AT(soft.position(), 100, 0);
  EXPECT_NEAR(soft.angle(), 3 / (2 * std::numbers::pi) * kToD, 4);  // A quarter of a swing at 1 Hz.
  EXPECT_NEAR(rigid.angle(), 0, 0.1);
}

TEST_F(Physics, ADistanceJointPullsToItsLengthAndARopeOnlyLimits) {
  const Body sprung = ball({0, -96});
  physics.createDistanceJoint(ground, sprung);
  run(1);
  // The default length is one metre, so the ball is drawn up from 96 points below to 32.
  EXPECT_AT(sprung.position(), 0, -32);

  const Body roped = ball({320, -32});
  // The anchor at 10, 0 metres is 320, 0 in points, so the ball starts 32 below it on a slack
  // rope.
  physics.createRopeJoint(ground, roped, {.localAnchorA = {10, 0}, .localAnchorB = {}});
  run(0.2);
  // Free fall covers about 6 points in 0.2 s, so the ball is near -38; a joint that pulled it to
  // its full length would have taken it lower.
  EXPECT_GT(roped.position().y, -45);
  run(2);
  EXPECT_AT(roped.position(), 320, -128);
}

TEST_F(Physics, APrismaticJointSlidesToItsLimit) {
  const Body near = ball({0, 0}), far = ball({100, 0}), free = ball({200, 0}), level = ball({400, 0});
  physics.createPrismaticJoint(ground, near, {.dir = {0, 3}});
  // The direction is scaled to length one, 0.6 and 0.8. Fifty points back along it is 30 left and
  // 40 down: from 100, 0 to 70, -40.
  physics.createPrismaticJoint(ground, far, {.dir = {3, 4}, .lowerTranslation = -50});
  physics.createPrismaticJoint(ground, free, {.dir = {0, 1}, .enableLimit = false});
  physics.createPrismaticJoint(ground, level);
  run(2);
  EXPECT_AT(near.position(), 0, -32);
  EXPECT_AT(far.position(), 70, -40);
  // Without a limit it falls freely, about 19.6 metres or 627 points in 2 s.
  EXPECT_LT(free.position().y, -500);
  EXPECT_AT(level.position(), 400, 0);
}

TEST_F(Physics, ARevoluteJointBrakesOrTurnsWithinItsLimits) {
  Body braked = ball({100, 0}), car = ball({200, 0});
  const Body stabiliser = physics.createBody({.point = Vec2{200, 0}, .fixedRotation = true});
  // The default motor holds a speed of 0 and so works as a brake. The car's joint has no torque,
  // and it turns freely until its limit of 40 degrees, which 5 radians a second reach in about
  // 0.14 s.
  physics.createRevoluteJoint(ground, braked);
  physics.createRevoluteJoint(
      stabiliser, car, {.lowerAngle = -40, .upperAngle = 40, .enableLimit = true, .maxMotorTorque = 0});
  braked.setAngularVelocity(5);
  car.setAngularVelocity(5);
  run(1);
  EXPECT_AT(braked.position(), 100, 0);
  EXPECT_NEAR(braked.angle(), 0, 0.1);
  EXPECT_NEAR(car.angle(), 40, 2.5);
  EXPECT_NEAR(car.position().y, -4.9 * 32, 4);  // A stabiliser without mass would pin it in the air.
}

TEST_F(Physics, APulleyRaisesOneSideAsTheOtherSinks) {
  const Body light = ball({0, 0});
  const Body heavy = physics.createBody({.point = Vec2{100, 0}, .density = 3, .shape = {circleShape(16)}});
  physics.createPulleyJoint(light, heavy);
  run(1);
  // With masses of 1 and 3 the pair accelerates at half of gravity, (3 - 1) / (3 + 1) * 9.8 = 4.9,
  // so one second moves each side 2.45 metres, about 78 points.
  EXPECT_NEAR(light.position().y, 0.5 * 4.9 * 32, 3);
  EXPECT_AT(heavy.position(), 100, -light.position().y);
}

TEST_F(Physics, AGearKeepsItsRatioAndEndsWithEitherJoint) {
  const Body driver = ball({100, 0}), driven = ball({200, 0});
  MotorJoint motor = physics.createRevoluteJoint(ground, driver);
  const Joint axle = physics.createRevoluteJoint(ground, driven, {.maxMotorTorque = 0});
  const Joint gear = physics.createGearJoint(driver, driven, {.joint1 = motor, .joint2 = axle, .ratio = 2});
  motor.setMotorSpeed(2);
  run(1);
  // Two radians a second for one second is about 115 degrees; at a ratio of 2 the driven ball
  // turns half as far, the other way.
  EXPECT_NEAR(driver.angle(), 2 * kToD, 3);
  EXPECT_NEAR(driven.angle(), -driver.angle() / 2, 0.5);

  // Both axles hang on the ground and go with it. The gear refers to them, so it has to go too,
  // and the world must still step afterwards.
  ground.destroyBody();
  EXPECT_FALSE(gear || motor || axle);
  run(0.1);
}

TEST_F(Physics, WheelsCarryAndDriveTheirCar) {
  physics.createWorldEdge();
  const Body car = physics.createBody(
      {.point = Vec2{100, 30},
       .density = 1,
       .shape = {{.shapeType = EShape::polygon, .points = {{-60, -10}, {60, -10}, {60, 10}, {-60, 10}}}}});
  const Body back = ball({60, 16}), front = ball({140, 16});
  // A negative speed turns the wheel clockwise, which drives the car to the right.
  physics.createWheelJoint(car, back, {.enableMotor = true, .motorSpeed = -10, .maxMotorTorque = 100});
  physics.createWheelJoint(car, front);
  run(2);
  EXPECT_GT(car.position().x, 200);
  // The wheels start 40 points to either side and 14 below the car's centre, and must keep that
  // place while driving.
  EXPECT_AT(back.position() - car.position(), -40, -14);
  EXPECT_AT(front.position() - car.position(), 40, -14);
}

TEST_F(Physics, AFrictionJointBrakesSlidingButNotTurning) {
  switchGravityOff();
  Body puck = ball({0, 0});
  // A force of four times the mass brakes at 4 metres a second squared, so a speed of 4 is used up
  // after 4 * 4 / (2 * 4) = 2 metres, or 64 points. No torque is given, so the spin stays.
  physics.createFrictionJoint(ground, puck, {.maxForce = puck.native()->GetMass() * 4});
  puck.setLinearVelocity({4, 0});
  puck.setAngularVelocity(2);
  run(2);
  EXPECT_NEAR(puck.position().x, 64, 2);
  EXPECT_NEAR(puck.angularVelocity(), 2, 1e-3);
}

}  // namespace
}  // namespace nibbleton
