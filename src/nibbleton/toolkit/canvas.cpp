/*
 * Fits a layer of paint over a picture and measures how much is still bare by check points.
 * Rendering gives the canvas the picture's size and place, so that both share coordinates, and
 * spreads the points. Stamps then erase the points near them, and the percentage compares those
 * left with the number at the start.
 */
#include "nibbleton/toolkit/canvas.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace nibbleton {
namespace {

constexpr double kShapeThreshold = 0.45;
/// A stamp reaches the check points nearer than this.
constexpr double kReach = 15;
constexpr double kEdgeClearance = 4;
constexpr double kWidestSpacing = 80;
constexpr double kClosestSpacing = 16;

bool isWellInside(const Texture& picture, Vec2 point) {
  constexpr double k = kEdgeClearance;
  return std::ranges::all_of(
      std::array<Vec2, 5>{{{0, 0}, {k, 0}, {-k, 0}, {0, k}, {0, -k}}}, [&](Vec2 offset) {
        // The bounds test comes first, so that the picture is asked only about points within it.
        return Rect::of(picture.size()).contains(point + offset) && picture.isOpaqueAt(point + offset);
      });
}

std::vector<Vec2> gridOver(const Texture& picture, double spacing) {
  const Vec2 centre = Rect::of(picture.size()).centre();
  const int columns = int(centre.x / spacing), rows = int(centre.y / spacing);
  std::vector<Vec2> points;
  for (int row = -rows; row <= rows; ++row) {
    for (int column = -columns; column <= columns; ++column) {
      const Vec2 point = centre + Vec2{double(column), double(row)} * spacing;
      if (isWellInside(picture, point)) points.push_back(point);
    }
  }
  return points;
}

}  // namespace

std::vector<Vec2> spreadCheckPoints(const Texture& picture, int count) {
  const auto wanted = std::size_t(count);
  std::vector<Vec2> grid;
  // The grid tightens until it has enough points or the spacing would fall below 16. A count of 0
  // skips the loop and gives no points.
  for (double spacing = kWidestSpacing; spacing >= kClosestSpacing && grid.size() < wanted; spacing -= 0.25) {
    grid = gridOver(picture, spacing);
  }
  if (grid.size() <= wanted) return grid;
  std::vector<Vec2> thinned;
  // Takes the middle of equal stretches of the grid: 4 out of 10 points are those at 1, 3, 6 and
  // 8.
  for (std::size_t i = 0; i < wanted; ++i) thinned.push_back(grid[(2 * i + 1) * grid.size() / (2 * wanted)]);
  return thinned;
}

void Canvas::onRender() {
  Node::onRender();
  setSize(base_->size()).setPosition(base_->boundingBox().origin());
  texture_ = add<RenderTexture>(size()).setPosition(middle()).setShape(base_->texture(), kShapeThreshold);
  if (base_->texture()) partPoints_ = spreadCheckPoints(*base_->texture(), lenth_);
  // The number found replaces the number wanted; otherwise 20 points found for 50 wanted would
  // start at 40 percent left.
  lenth_ = int(partPoints_.size());
}

void Canvas::hidePart() {
  setVisible(false);
  base_->setVisible(false);
}

void Canvas::stamp(Stamp stamp) {
  stamp.at = toLocal(stamp.at);
  texture_->stamp(stamp);
  removePoint(stamp.at);
}

void Canvas::removePoint(Vec2 reached) {
  std::erase_if(partPoints_, [reached](Vec2 point) { return distance(point, reached) < kReach; });
}

int Canvas::percentLeft() const {
  return lenth_ == 0 ? 0 : int(std::lround(100.0 * double(partPoints_.size()) / lenth_));
}

}  // namespace nibbleton
