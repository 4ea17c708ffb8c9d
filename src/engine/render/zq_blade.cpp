/*
 * Draws a tapering streak through a bounded queue of recent points. `push` adds at the back, and
 * points leave at the front, either over the limit or, while ticking is on, by age. The picture is
 * not cached: `draw` smooths the queue afresh, measures the path, and turns it into triangles.
 */
#include "engine/render/zq_blade.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbon.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr Seconds kLifetime = 0.3;
constexpr double kHalfWidth = 11;
constexpr double kWidestAt = 0.85;  // Of the way from tail to head.
constexpr double kSlenderness = 8;  // The least length, in half-widths, so that a short streak is no blob.

// A quarter sine wave up to the widest place and another down: 0 at the tail, 1 at 0.85, 0 at the
// head. Halfway up, at 0.425, it gives sin 45°, about 0.71.
double taper(double along) {
  return std::sin(toRadians(90) * (along < kWidestAt ? along / kWidestAt : (1 - along) / (1 - kWidestAt)));
}

// Keeps both ends and puts two points on each segment, so n points become 2n: 3 give 6, then 12 on
// the second pass. `path` must not be empty.
std::vector<Vec2> withCornersCut(const std::vector<Vec2>& path) {
  std::vector<Vec2> cut{path.front()};
  for (size_t i = 1; i < path.size(); ++i) {
    cut.insert(cut.end(), {lerp(path[i - 1], path[i], 0.25), lerp(path[i - 1], path[i], 0.75)});
  }
  cut.push_back(path.back());
  return cut;
}

}  // namespace

ZQBlade& ZQBlade::setTexture(const std::string& image) {
  texture_ = engine().textures().get(image);
  return *this;
}

ZQBlade& ZQBlade::setAutoDim(bool on) {
  setTicking(on);
  return *this;
}

void ZQBlade::push(Vec2 point) {
  // Distinct neighbours keep the streak's length above zero, and `draw` divides by it.
  if (!points_.empty() && points_.back().at == point) return;
  points_.push_back({point});
  if (points_.size() > limit_) points_.pop_front();
}

void ZQBlade::onTick() {
  for (Point& point : points_) point.age += kTick;
  while (!points_.empty() && points_.front().age >= kLifetime) points_.pop_front();
}

std::vector<Vec2> ZQBlade::smoothedPath() const {
  std::vector<Vec2> path;
  for (const Point& point : points_) path.push_back(point.at);
  return withCornersCut(withCornersCut(path));
}

void ZQBlade::draw(Renderer& renderer, const Affine& toWorld) {
  if (points_.size() < 2) return;
  const std::vector<Vec2> path = smoothedPath();
  std::vector<double> reach{0};
  for (size_t i = 1; i < path.size(); ++i) reach.push_back(reach.back() + distance(path[i - 1], path[i]));

  // At 88 or longer the full 11 applies; a length of 40 gives 5.
  const double halfWidth = std::min(kHalfWidth, reach.back() / kSlenderness);
  // The newest point's age fades the whole streak.
  const Color color = kWhite.withAlpha(static_cast<uint8_t>(255 * (1 - points_.back().age / kLifetime)));
  const auto edge = [&](size_t i, double side) {
    const double along = reach[i] / reach.back();
    return Vertex{
        path[i] + mitre(path, i) * (side * halfWidth * taper(along)), {along, 0.5 - side / 2}, color};
  };
  std::vector<Vertex> triangles;
  for (size_t i = 1; i < path.size(); ++i) {
    // Each half by itself: triangles right across a tapering streak would kink the picture's middle line.
    for (const double side : {-1, 1}) {
      const Vertex middle = edge(i, 0), lastRim = edge(i - 1, side);
      triangles.insert(triangles.end(), {edge(i - 1, 0), lastRim, middle, middle, lastRim, edge(i, side)});
    }
  }
  renderer.drawTriangles(texture_.get(), triangles, toWorld, Paint::of(*this));
}

}  // namespace engine
