/*
 * Turns descriptions of shapes into Box2D fixtures in two stages. `createShape` brings an inline
 * shape into the form that shape files also use, and `addFixture` builds the Box2D shape from that
 * form and attaches it. In between, `makeShape` converts the points to metres, drops repeats and
 * picks the builder, which answers null for points it can't use.
 */
#include "nibbleton/physics/fixtures.h"

#include <algorithm>

#include "nibbleton/physics/world.h"

namespace nibbleton {
namespace {

using Kind = FixtureInfo::Kind;
using Points = std::vector<b2Vec2>;

// Box2D wants neighbouring points of a chain farther apart than its linear slop, so points at that
// distance or nearer count as one.
bool coincide(b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) <= b2_linearSlop; }

bool hasArea(const Points& points) {
  // Sums a fan of triangles from the first point: a square of side 1 gives 1 + 1 = 2. Fewer than
  // three points leave 0 and fail, as do points on one line. The sign shows the winding, which
  // does not matter here.
  float twiceArea = 0;
  for (size_t i = 2; i < points.size(); ++i)
    twiceArea += b2Cross(points[i - 1] - points[0], points[i] - points[0]);
  return std::abs(twiceArea) > b2_linearSlop * b2_linearSlop * 2;
}

std::unique_ptr<b2Shape> createShapeCircle(const Points& points, double radius) {
  if (points.size() != 1 || radius <= 0) return nullptr;
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p = points[0];
  // From pixels to metres: a radius of 16 becomes 0.5.
  circle->m_radius = radius / kPtmRatio;
  return circle;
}

std::unique_ptr<b2Shape> createShapePolygon(const Points& points) {
  if (points.size() > b2_maxPolygonVertices || !hasArea(points)) return nullptr;
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(points.data(), int(points.size()));
  return polygon;
}

std::unique_ptr<b2Shape> createShapeEdge(const Points& points) {
  if (points.size() != 2) return nullptr;
  auto edge = std::make_unique<b2EdgeShape>();
  edge->SetTwoSided(points[0], points[1]);
  return edge;
}

std::unique_ptr<b2Shape> createShapeChain(const Points& points) {
  if (points.size() < 4) return nullptr;
  auto chain = std::make_unique<b2ChainShape>();
  // The outer two points only guide the collision at the ends, so four points make a chain of one
  // solid segment.
  chain->CreateChain(&points[1], int(points.size()) - 2, points.front(), points.back());
  return chain;
}

std::unique_ptr<b2Shape> makeShape(const FixtureInfo& fixture) {
  Points points;
  for (const engine::Vec2 point : fixture.points) points.push_back(toBox(point));
  // Only neighbours are compared, so a chain may return to an earlier point. It runs before the
  // builders count: an edge whose ends coincide is left with one point and is refused.
  points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
  switch (fixture.kind) {
    case Kind::circle: return createShapeCircle(points, fixture.radius);
    case Kind::polygon: return createShapePolygon(points);
    case Kind::edge: return createShapeEdge(points);
    case Kind::chain: return createShapeChain(points);
  }
  return nullptr;
}

}  // namespace

std::optional<FixtureInfo> createShape(const ShapeInfo& shape, const BodyInfo& material) {
  const auto fixture = [&](Kind kind, std::vector<engine::Vec2> points) {
    return FixtureInfo{.kind = kind,
                       .points = std::move(points),
                       .radius = shape.radius,
                       .density = material.density,
                       .friction = material.friction,
                       .restitution = material.restitution,
                       .groupIndex = material.groupIndex};
  };
  switch (shape.shapeType) {
    case EShape::circle: return fixture(Kind::circle, {engine::Vec2{}});
    case EShape::polygon: return fixture(Kind::polygon, shape.points);
    case EShape::edge: return fixture(Kind::edge, {shape.startPoint, shape.endPoint});
    default: return std::nullopt;
  }
}

bool addFixture(b2Body& body, const FixtureInfo& fixture) {
  const auto shape = makeShape(fixture);
  if (!shape) return false;
  b2FixtureDef definition;
  definition.shape = shape.get();
  definition.density = fixture.density;
  definition.friction = fixture.friction;
  definition.restitution = fixture.restitution;
  definition.filter.groupIndex = static_cast<int16>(fixture.groupIndex);
  // Box2D copies the shape, so ours may be freed on return.
  body.CreateFixture(&definition);
  // `CreateFixture` works the mass out anew for a fixture with density, so this must follow it.
  ensureMass(body);
  return true;
}

}  // namespace nibbleton
