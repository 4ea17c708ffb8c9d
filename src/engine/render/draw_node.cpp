/*
 * Breaks shapes into triangles in the node's units as they are added, and settles the width of
 * their soft edges only when they are drawn. A shape becomes points with an outward direction, and
 * these become corners that carry their half pixel shift apart from their position. At drawing the
 * shift is divided by the present pixels per unit, and vertices_ matches corners_ index by index.
 * Dots, lines and curves go through drawPolyline.
 */
#include "engine/render/draw_node.h"

#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"

namespace engine {
namespace {

/// Enough pieces in a quarter circle that it still looks round when the node is enlarged.
int quarterSteps(double radius) { return std::clamp(static_cast<int>(2 * std::sqrt(radius)) + 4, 8, 48); }

}  // namespace

// Both lists go together: draw takes the length of vertices_ as the number of corners already
// placed, so leftovers would stand in for new shapes.
DrawNode& DrawNode::clear() {
  corners_.clear();
  vertices_.clear();
  return *this;
}

DrawNode& DrawNode::drawDot(Vec2 centre, double radius, Color color) {
  return drawPolyline({&centre, 1}, 2 * radius, color);
}

DrawNode& DrawNode::drawLine(Vec2 from, Vec2 to, double width, Color color) {
  return drawPolyline(std::array{from, to}, width, color);
}

DrawNode& DrawNode::drawPolyline(std::span<const Vec2> points, double width, Color color) {
  if (points.empty() || width <= 0) return *this;
  std::vector<Vec2> line(points.begin(), points.end());
  // Equal neighbours have no direction between them. A line whose points all coincide becomes a
  // single point, drawn as a dot.
  line.erase(std::unique(line.begin(), line.end()), line.end());
  const double radius = width / 2;
  const auto sideAt = [&](size_t i) { return line.size() == 1 ? Vec2{0, 1} : mitre(line, i); };

  std::vector<Rim> left, right;
  // `turn` swings the two edges from the sides (0) round to the front (90) or to the back (-90).
  const auto addPair = [&](size_t i, double turn) {
    const Vec2 side = sideAt(i) * std::cos(toRadians(turn));
    const Vec2 ahead = -leftOf(sideAt(i)) * std::sin(toRadians(turn));
    left.push_back({line[i] + (ahead + side) * radius, ahead + side});
    right.push_back({line[i] + (ahead - side) * radius, ahead - side});
  };
  const int steps = quarterSteps(radius);
  // The caps leave out turn 0, which the middle loop adds for their points. A dot of radius 4 has
  // 8 steps to a quarter, so 8 + 1 + 8 = 17 pairs.
  for (int step = steps; step > 0; --step) addPair(0, -90.0 * step / steps);
  for (size_t i = 0; i < line.size(); ++i) addPair(i, 0);
  for (int step = 1; step <= steps; ++step) addPair(line.size() - 1, 90.0 * step / steps);
  addBand(left, right, color);
  return *this;
}

DrawNode& DrawNode::drawQuadBezier(Vec2 start, Vec2 control, Vec2 end, int segments, double width,
                                   Color color) {
  // Controls two thirds of the way to the quadratic one give exactly the same curve.
  return drawCubicBezier(start, lerp(start, control, 2.0 / 3), lerp(end, control, 2.0 / 3), end, segments,
                         width, color);
}

DrawNode& DrawNode::drawCubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, int segments,
                                    double width, Color color) {
  std::vector<Vec2> points{start};
  for (int i = 1; i <= segments; ++i) {
    points.push_back(cubicBezier(start, control1, control2, end, double(i) / segments));
  }
  return drawPolyline(points, width, color);
}

DrawNode& DrawNode::drawPolygon(std::span<const Vec2> corners, Color color) {
  const size_t count = corners.size();
  if (count < 3) return *this;
  // Twice the signed area, of which only the sign is used: it tells which way round the corners
  // go, so that outward points out for both.
  double area = 0;
  for (size_t i = 0; i < count; ++i) area += dot(leftOf(corners[i]), corners[(i + 1) % count]);

  std::vector<Rim> rim;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 side = mitre(corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]);
    rim.push_back({corners[i], area > 0 ? -side : side});
  }
  // A fan from the first corner: 0 1 2, then 0 2 3. It covers just the shape only if that is
  // convex.
  for (size_t i = 2; i < count; ++i) addFill(rim[0], rim[i - 1], rim[i], color);
  for (size_t i = 0; i < count; ++i) addEdge(rim[i], rim[(i + 1) % count], color);
  return *this;
}

// The fill stops half a pixel inside the border and addEdge fades from there to half a pixel
// outside, so the two share corners and leave no gap.
void DrawNode::addFill(const Rim& a, const Rim& b, const Rim& c, Color color) {
  for (const Rim& rim : {a, b, c}) corners_.push_back({rim.at, rim.outward * -0.5, color});
}

// One pixel wide, fading outward.
void DrawNode::addEdge(const Rim& from, const Rim& to, Color color) {
  const auto inner = [&](const Rim& rim) { return Corner{rim.at, rim.outward * -0.5, color}; };
  const auto outer = [&](const Rim& rim) { return Corner{rim.at, rim.outward * 0.5, color.withAlpha(0)}; };
  corners_.insert(corners_.end(), {inner(from), outer(from), inner(to), inner(to), outer(from), outer(to)});
}

void DrawNode::addBand(std::span<const Rim> left, std::span<const Rim> right, Color color) {
  for (size_t i = 1; i < left.size(); ++i) {
    addFill(left[i - 1], right[i - 1], left[i], color);
    addFill(left[i], right[i - 1], right[i], color);
    addEdge(left[i - 1], left[i], color);
    addEdge(right[i - 1], right[i], color);
  }
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
  // The root of the area's growth: scaled by 2 and 8 at density 1, a unit counts as 4 pixels, and
  // half a pixel is 0.125 units.
  const double pixelsPerUnit = std::sqrt(std::abs(toWorld.determinant())) * renderer.density();
  if (pixelsPerUnit == 0) return;
  if (pixelsPerUnit != placedFor_) vertices_.clear();
  placedFor_ = pixelsPerUnit;
  for (auto corner = corners_.begin() + std::ssize(vertices_); corner != corners_.end(); ++corner)
    vertices_.push_back({corner->at + corner->shift / pixelsPerUnit, {}, corner->color});
  renderer.drawTriangles(nullptr, vertices_, toWorld, Paint::of(*this));
}

}  // namespace engine
