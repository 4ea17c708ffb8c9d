#include "bake/rig/atlas.h"

#include <algorithm>
#include <cmath>

#include "bake/sheet/raster.h"

namespace bake::rig {
namespace {

/// Where ink is looked for, and how finely.
constexpr Box kSearchBox{-480, -720, 960, 1040};
constexpr int kSearchStep = 2;
/// Clear pixels between cells, so that a figure drawn small does not pick up its neighbours' edges.
constexpr int kGutter = 6;
constexpr int kLargestSide = 4096;

Box inkBox(const Picture& picture) {
  if (picture.markup.empty()) return {};
  const Raster raster(picture, kSearchBox, 1.0 / kSearchStep);
  const int width = raster.width(), height = raster.height();
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (raster.alpha(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  return {kSearchBox.x + left * kSearchStep - 1, kSearchBox.y + top * kSearchStep - 1,
          (right - left + 1) * kSearchStep + 2.0, (bottom - top + 1) * kSearchStep + 2.0};
}

}  // namespace

Atlas::Atlas(std::vector<Drawing> drawings, double density)
    : drawings_(std::move(drawings)), density_(density) {
  for (Drawing& drawing : drawings_) {
    Box& box = drawing.picture.box;
    if (box.width == 0) box = inkBox(drawing.picture);
    const double scale = density_ * drawing.scale;
    cells_.push_back(
        {.width = int(std::lround(box.width * scale)), .height = int(std::lround(box.height * scale))});
  }
  pack();
}

// Shelves of cells, tallest first, in a roughly square picture.
void Atlas::pack() {
  std::vector<Cell*> order;
  double area = 0;
  for (Cell& cell : cells_) {
    order.push_back(&cell);
    area += (cell.width + kGutter) * (cell.height + kGutter);
    width_ = std::max(width_, cell.width + 2 * kGutter);
  }
  width_ = std::max({width_, int(std::sqrt(area) * 1.1), kGutter});
  std::ranges::stable_sort(order, std::greater(), &Cell::height);

  int x = kGutter, y = kGutter;
  height_ = kGutter;
  for (Cell* cell : order) {
    if (x + cell->width + kGutter > width_) {
      x = kGutter;
      y = height_;
    }
    cell->x = x;
    cell->y = y;
    x += cell->width + kGutter;
    height_ = std::max(height_, y + cell->height + kGutter);
  }
  if (std::max(width_, height_) > kLargestSide)
    throw std::runtime_error("the skins do not fit in one picture");
}

void Atlas::describe(engine::Armature& armature) const {
  for (std::size_t i = 0; i < drawings_.size(); ++i) {
    const auto& [picture, skin, look, scale, pivot] = drawings_[i];
    const Box& box = picture.box;
    const Cell& cell = cells_[i];
    armature.skins[skin].looks[look] = {
        .box = {(box.x - pivot.x) * scale, (-box.y - box.height - pivot.y) * scale, box.width * scale,
                box.height * scale},
        .atlas = {double(cell.x) / width_, double(cell.y) / height_, double(cell.width) / width_,
                  double(cell.height) / height_}};
  }
}

void Atlas::save(const std::filesystem::path& file) const {
  Raster atlas(width_, height_);
  for (std::size_t i = 0; i < drawings_.size(); ++i) {
    if (cells_[i].width == 0 || cells_[i].height == 0) continue;
    const Drawing& drawing = drawings_[i];
    const Raster cell(drawing.picture, drawing.picture.box, density_ * drawing.scale);
    cairo_set_source_surface(atlas.context(), cell.surface(), cells_[i].x, cells_[i].y);
    cairo_paint(atlas.context());
  }
  atlas.save(file);
}

}  // namespace bake::rig
