/*
 * Draws a contact sheet of pictures and finds those that spill over their boxes. savePreview()
 * first picks the largest zoom whose page is low enough, then renders each picture with a margin
 * around its box, and the pixels found in that margin decide whether it is reported.
 */
#include "bake/sheet/preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/sheet/raster.h"

namespace bake {

namespace {

constexpr double kPageWidth = 1600;
constexpr double kWantedHeight = 1300;
constexpr double kMargin = 10;  // Around a box, to show what it cuts off.
constexpr double kLabelHeight = 30;
// An estimate that reserves room for labels, which are not measured.
constexpr double kLetterWidth = 7;

// Points into the caller's pictures, which must outlive the page. x and y are the corner of the
// box, inside the margin.
struct Cell {
  const Picture* picture;
  double x, y, scale;
};

struct Page {
  std::vector<Cell> cells;
  double height = 0;
};

// "jelly/jellyopen/lid/lid1.png" becomes "lid/lid1".
std::string label(const Picture& picture) {
  const std::filesystem::path path = picture.path;
  return path.parent_path().filename() / path.stem();
}

Page layOut(const std::vector<Picture>& pictures, double zoom) {
  Page page;
  double x = 0, y = 0;
  for (const Picture& picture : pictures) {
    // Large pictures are not enlarged, and leave the room to the small ones.
    const double side = std::max(picture.box.width, picture.box.height);
    // At zoom 3, a side of 250 is held to 500 / 250 = 2 and one of 1260 to 1. The last limit
    // shrinks whatever is wider than the page.
    const double scale = std::min({zoom, std::max(1.0, 500 / side), (kPageWidth - 2 * kMargin) / side});
    const double width =
        std::max(picture.box.width * scale, kLetterWidth * label(picture).size()) + 2 * kMargin;
    // The test of x keeps a cell that is too wide by itself from leaving an empty row above it.
    if (x > 0 && x + width > kPageWidth) x = 0, y = page.height;
    // Whole pixels let drawCell() copy the raster without resampling.
    page.cells.push_back({&picture, std::round(x + kMargin), std::round(y + kMargin), scale});
    page.height = std::max(page.height, y + picture.box.height * scale + 2 * kMargin + kLabelHeight);
    x += width;
  }
  return page;
}

Page largestFit(const std::vector<Picture>& pictures) {
  for (const double zoom : {3.0, 2.0, 1.5, 1.0, 0.8}) {
    if (Page page = layOut(pictures, zoom); page.height <= kWantedHeight) return page;
  }
  // The last resort is taken however high the page gets.
  return layOut(pictures, 0.6);
}

bool reachesIntoMargin(const Raster& raster) {
  constexpr int kVisible = 40;
  // One pixel short of the margin, so that a soft edge right at the box does not count as
  // spilling.
  constexpr int kBand = static_cast<int>(kMargin) - 1;
  const int width = raster.width(), height = raster.height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inBand = std::min({x, y, width - 1 - x, height - 1 - y}) < kBand;
      if (inBand && raster.alpha(x, y) > kVisible) return true;
    }
  }
  return false;
}

void addBox(cairo_t* page, const Cell& cell, const Box& box) {
  const Box& origin = cell.picture->box;
  cairo_rectangle(page, cell.x + (box.x - origin.x) * cell.scale, cell.y + (box.y - origin.y) * cell.scale,
                  box.width * cell.scale, box.height * cell.scale);
}

/// Returns whether the box cuts the picture off.
bool drawCell(cairo_t* page, const Cell& cell) {
  const Box& box = cell.picture->box;
  // Dividing by the scale makes the margin 10 pixels on the raster at any zoom, which
  // reachesIntoMargin() relies on.
  const double margin = kMargin / cell.scale;
  const Raster raster(*cell.picture,
                      {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin},
                      cell.scale);
  cairo_set_source_rgb(page, 0.84, 0.87, 0.9);
  addBox(page, cell, box);
  cairo_fill(page);
  cairo_set_source_surface(page, raster.surface(), cell.x - kMargin, cell.y - kMargin);
  cairo_paint(page);

  const bool isBackdrop = box == kBackdropBox;
  const bool isCutOff = !isBackdrop && reachesIntoMargin(raster);
  cairo_set_source_rgb(page, isCutOff ? 0.85 : 0.15, 0.15, 0.2);
  // A backdrop is never reported; it shows the outline of the design box instead. With neither
  // case the path is empty and the stroke draws nothing.
  if (isBackdrop || isCutOff) addBox(page, cell, isBackdrop ? kDesignBox : box);
  cairo_stroke(page);
  const double bottom = cell.y + box.height * cell.scale + kMargin;
  cairo_move_to(page, cell.x, bottom + 9);
  cairo_show_text(page, label(*cell.picture).c_str());
  cairo_move_to(page, cell.x, bottom + 23);
  cairo_show_text(page, fmt::format("{}x{}", box.width, box.height).c_str());
  // Showing text leaves a current point behind, which must not leak into the next cell's path.
  cairo_new_path(page);
  return isCutOff;
}

}  // namespace

std::vector<std::string> savePreview(const std::vector<Picture>& pictures,
                                     const std::filesystem::path& file) {
  const Page layout = largestFit(pictures);
  Raster page(kPageWidth, std::ceil(layout.height));
  cairo_set_source_rgb(page.context(), 0.95, 0.95, 0.95);
  cairo_paint(page.context());
  cairo_set_font_size(page.context(), 12);
  cairo_set_line_width(page.context(), 1);
  std::vector<std::string> cutOff;
  for (const Cell& cell : layout.cells) {
    if (drawCell(page.context(), cell)) cutOff.push_back(cell.picture->path);
  }
  page.save(file);
  return cutOff;
}

}  // namespace bake
