/*
 * Crops a rig's drawings to their ink, packs them into one picture, and tells the armature where
 * each one landed. The constructor settles everything: it sizes a cell for each drawing, then
 * packs the cells. Describing and saving only read that result, so they can be called in either
 * order. Cells and drawings run in parallel, and index i means the same drawing in both.
 */
#include "bake/rig/atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "bake/sheet/raster.h"

namespace bake::rig {
namespace {

/// Where ink is looked for, and how finely.
constexpr Box kSearchBox{-480, -720, 960, 1040};
// Sheet units per pixel of the search, so the box of 960 by 1040 is looked at as 480 by 520
// pixels.
constexpr int kSearchStep = 2;
/// Clear pixels between cells, so that a figure drawn small does not pick up its neighbours' edges.
constexpr int kGutter = 6;
constexpr int kLargestSide = 4096;

// A picture without markup or without a visible pixel gives an empty box. Its cell then has no
// size, and packing and saving pass it over.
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
      // Rows are visited from the top down, so the latest row with ink is the lowest one.
      bottom = y;
    }
  }
  if (right < 0) return {};
  // Adds one unit on each side. Ink in columns 100 to 149 spans -280 to -180, so the box starts at
  // -281 and is 102 wide.
  return {kSearchBox.x + left * kSearchStep - 1, kSearchBox.y + top * kSearchStep - 1,
          (right - left + 1) * kSearchStep + 2.0, (bottom - top + 1) * kSearchStep + 2.0};
}

}  // namespace

Atlas::Atlas(std::vector<Drawing> drawings, double density)
    : drawings_(std::move(drawings)), density_(density) {
  for (Drawing& drawing : drawings_) {
    Box& box = drawing.picture.box;
    // A box the sheet has set is kept. One found here is stored in the drawing, so that describing
    // and saving use the same crop.
    if (box.width == 0) box = inkBox(drawing.picture);
    const double scale = density_ * drawing.scale;
    cells_.push_back(
        {.width = int(std::lround(box.width * scale)), .height = int(std::lround(box.height * scale))});
  }
  // Packing holds pointers into the cells, so it must wait until the last one has been added.
  pack();
}

// Each cell goes where its bottom lies highest among the free rectangles that hold it, largest cells first;
// of the widths tried, the one that gives the smallest picture wins. Shelves would leave the space beside
// a short cell on a tall shelf empty, and a software rasteriser holds every pixel of it.
void Atlas::pack() {
  // Free rectangles may overlap one another. Each is kept as large as it can be, so a cell needs
  // to be tested against single rectangles only.
  struct Free {
    int x, y, width, height;
    bool holds(const Free& other) const {
      return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
             other.y + other.height <= y + height;
    }
  };
  std::vector<Cell*> order;
  double area = 0;
  int widest = 0;
  for (Cell& cell : cells_) {
    if (cell.width == 0 || cell.height == 0) continue;
    order.push_back(&cell);
    area += double(cell.width + kGutter) * (cell.height + kGutter);
    // A gutter on both sides is counted, so each width tried from here up can hold the widest
    // cell.
    widest = std::max(widest, cell.width + 2 * kGutter);
  }
  // Sorts by longer side, then by area, both descending. Equal cells keep their order, so the same
  // drawings give the same layout.
  std::ranges::stable_sort(order, std::greater(), [](const Cell* cell) {
    return std::pair(std::max(cell->width, cell->height), cell->width * cell->height);
  });

  // The height that `width` needs, with each cell's place; none when a cell is wider than it.
  const auto tryWidth = [&](int width, std::vector<std::pair<int, int>>& places) {
    constexpr int kTall = 1 << 20;
    // The left and top gutters are left out here, and each cell brings its own on the right and
    // below.
    std::vector<Free> free{{kGutter, kGutter, width - kGutter, kTall}};
    int height = kGutter;
    places.clear();
    for (const Cell* cell : order) {
      const int w = cell->width + kGutter, h = cell->height + kGutter;
      const Free* best = nullptr;
      for (const Free& space : free) {
        if (space.width < w || space.height < h) continue;
        if (!best || std::pair(space.y + h, space.x) < std::pair(best->y + h, best->x)) best = &space;
      }
      if (!best) return 0;
      // This must be a copy, because the best space points into the list that is rebuilt below.
      const Free used{best->x, best->y, w, h};
      places.emplace_back(used.x, used.y);
      height = std::max(height, used.y + h);
      std::vector<Free> next;
      for (const Free& space : free) {
        if (used.x >= space.x + space.width || used.x + w <= space.x || used.y >= space.y + space.height ||
            used.y + h <= space.y) {
          next.push_back(space);
          continue;
        }
        // What is left of a space is up to four strips, each running its full length. A 30 by 20
        // cell at the corner of a 100 by 100 space leaves 70 by 100 beside it and 100 by 80 below.
        if (used.x > space.x) next.push_back({space.x, space.y, used.x - space.x, space.height});
        if (used.x + w < space.x + space.width)
          next.push_back({used.x + w, space.y, space.x + space.width - used.x - w, space.height});
        if (used.y > space.y) next.push_back({space.x, space.y, space.width, used.y - space.y});
        if (used.y + h < space.y + space.height)
          next.push_back({space.x, used.y + h, space.width, space.y + space.height - used.y - h});
      }
      free.clear();
      for (std::size_t i = 0; i < next.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < next.size() && !inside; ++j) {
          // A rectangle inside another adds nothing and is dropped. Of two equal ones, which hold
          // each other, the earlier stays.
          inside = j != i && next[j].holds(next[i]) && (!next[i].holds(next[j]) || j < i);
        }
        if (!inside) free.push_back(next[i]);
      }
    }
    return height;
  };

  // With nothing to pack the picture still has a size, so the divisions in describe stay defined.
  width_ = height_ = kGutter;
  if (order.empty()) return;
  std::vector<std::pair<int, int>> places, bestPlaces;
  double bestArea = 0;
  // Widths run from 0.7 to 1.6 times the side of a square of the same area. For an area of 1000000
  // and no wider cell, that is 700 to 1600 in steps of 18.
  const int narrowest = std::max(widest, int(std::sqrt(area) * 0.7));
  const int widestTried = std::max(narrowest, int(std::sqrt(area) * 1.6));
  const int step = std::max(4, (widestTried - narrowest) / 48);
  for (int width = narrowest; width <= widestTried; width += step) {
    const int height = tryWidth(width, places);
    if (height == 0 || std::max(width, height) > kLargestSide) continue;
    const double size = double(width) * height;
    if (bestPlaces.empty() || size < bestArea) {
      bestArea = size;
      bestPlaces = places;
      width_ = width;
      height_ = height;
    }
  }
  if (bestPlaces.empty()) throw std::runtime_error("the skins do not fit in one picture");
  // Places were recorded in sorted order, and the pointers carry them back to the cells in drawing
  // order.
  for (std::size_t i = 0; i < order.size(); ++i) std::tie(order[i]->x, order[i]->y) = bestPlaces[i];
}

void Atlas::describe(engine::Armature& armature) const {
  for (std::size_t i = 0; i < drawings_.size(); ++i) {
    const auto& [picture, skin, look, scale, pivot] = drawings_[i];
    const Box& box = picture.box;
    const Cell& cell = cells_[i];
    // Sheets count y downward and the armature upward, so the lower edge comes from the box's
    // bottom. A box at y -50, 40 high, ends 10 above the origin; with the pivot at 10 and scale 1
    // its lower edge is 0.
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
    // The scale must be the one the constructor sized the cell with, or the drawing would not fill
    // its place exactly.
    const Raster cell(drawing.picture, drawing.picture.box, density_ * drawing.scale);
    cairo_set_source_surface(atlas.context(), cell.surface(), cells_[i].x, cells_[i].y);
    cairo_paint(atlas.context());
  }
  atlas.save(file);
}

}  // namespace bake::rig
