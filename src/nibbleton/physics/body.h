#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nibbleton/physics/units.h"

class b2Body;

namespace engine {
class Node;
}

namespace nibbleton {

struct BodyRecord;

enum class EBodyType {
  staticBody,     ///< Never moves.
  dynamicBody,    ///< Moved by forces.
  kinematicBody,  ///< Moved by its velocity only.
};

/// Only circles, polygons and edges are built from a `ShapeInfo`; chains come from shape files.
enum class EShape { defaultShape = -1, dot, circle, line, edge, triangle, rectangle, polygon, chain };

std::string_view toString(EBodyType type);
std::string_view toString(EShape shape);
/// These ignore case. An unknown text gives the dynamic type and the default shape.
EBodyType toBodyType(std::string_view text);
EShape toShape(std::string_view text);

/// In pixels from the body's origin.
struct ShapeInfo {
  EShape shapeType = EShape::defaultShape;
  double radius = 16;                ///< Of a circle, which is centred on the origin.
  std::vector<engine::Vec2> points;  ///< Of a polygon: convex, three to eight.
  engine::Vec2 startPoint;           ///< Of an edge.
  engine::Vec2 endPoint;
};

inline ShapeInfo circleShape(double radius) { return {.shapeType = EShape::circle, .radius = radius}; }

/// Whose coordinates the world's are, for the node that follows a body.
enum class BodySpace { parent, screen };

struct BodyInfo {
  EBodyType bodyType = EBodyType::dynamicBody;
  std::optional<engine::Vec2> point;  ///< Pixels. Without it no body is made.
  double angle = 0;                   ///< Degrees, anticlockwise: a node's rotation negated.
  engine::Node* userData = nullptr;   ///< The node that follows the body, for as long as it lives.
  BodySpace space = BodySpace::parent;
  std::string bodyName;
  double angularDamping = 0;
  double linearDamping = 0;
  bool fixedRotation = false;
  bool allowSleep = true;

  // For a body that takes nothing from a shape file.
  double density = 0;
  double friction = 0.2;
  double restitution = 0;
  int groupIndex = 0;
  std::vector<ShapeInfo> shape;
};

/// A weak handle to a body, which belongs to its world. Once the body has gone the handle is false, setters
/// do nothing and getters give zero. Inside a contact listener a body may be read, given a speed or
/// destroyed, but not placed or given another type.
class Body {
 public:
  Body() = default;
  explicit Body(std::weak_ptr<BodyRecord> record) : record_(std::move(record)) {}

  explicit operator bool() const { return native() != nullptr; }
  /// Whether both are the same living body.
  bool is(const Body& other) const { return *this && native() == other.native(); }

  /// Takes its joints with it. During a step this happens when the step has ended.
  void destroyBody();

  /// Null for a body without a node, and once that node has been removed.
  engine::Node* userData() const;
  std::string bodyName() const;

  EBodyType bodyType() const;
  void setBodyType(EBodyType type);

  /// Of the origin, in pixels.
  engine::Vec2 position() const;
  /// Degrees, anticlockwise.
  double angle() const;
  /// The centre of mass.
  Metres worldCenter() const;
  void setBodyPosition(engine::Vec2 pixels);
  void setBodyAngle(double degrees);
  /// What is not given stays as it is.
  void setTransform(std::optional<Metres> position, std::optional<double> radians);

  /// Metres a second.
  Metres linearVelocity() const;
  void setLinearVelocity(Metres velocity);
  /// Radians a second, anticlockwise. A step caps it at a quarter turn: 94 at 60 Hz.
  double angularVelocity() const;
  void setAngularVelocity(double velocity);
  /// Changing it stops the body's spin.
  void setFixedRotation(bool fixed);

  /// The collision group of the first fixture: bodies that share a negative one pass through each other.
  std::optional<int> getGroupIndex() const;
  void setGroupIndex(int groupIndex = 0);

  /// Box2D's own body, or null. Not to be kept.
  b2Body* native() const;

 private:
  std::weak_ptr<BodyRecord> record_;
};

}  // namespace nibbleton
