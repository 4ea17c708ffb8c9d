/*
 * Sorts an image's area into solid and translucent boxes by alpha alone, leaving empty parts out.
 * It first trims the image to its visible bounds, then cuts these into cells, joins equal
 * neighbours into runs and stacks runs of equal width from band to band. Bands must come from top
 * to bottom, since a run joins only a box that ends where it begins. Small images get just the
 * bounds.
 */
#include "engine/render/coverage.h"

#include <algorithm>

namespace engine {
namespace {

using Box = Coverage::Box;

constexpr int kCell = 32;
constexpr int kLargeArea = 320 * 320;
constexpr int kFilterMargin = 4;

enum class Fill { empty, translucent, solid };

Box grown(Box box, int margin, PixelSize limit) {
  return {std::max(box.left - margin, 0), std::max(box.top - margin, 0),
          std::min(box.right + margin, limit.width), std::min(box.bottom + margin, limit.height)};
}

Fill fillOf(const Image& image, Box box) {
  uint8_t any = 0;
  uint8_t all = 255;
  for (int y = box.top; y < box.bottom; ++y) {
    for (const Color& pixel : std::span(&image.at(box.left, y), static_cast<size_t>(box.right - box.left))) {
      // The OR stays 0 only if all pixels are empty, and the AND stays 255 only if all are opaque.
      any |= pixel.a;
      all &= pixel.a;
    }
    if (any != 0 && all != 255) return Fill::translucent;
  }
  return any == 0 ? Fill::empty : Fill::solid;
}

Box visibleBounds(const Image& image) {
  Box box{0, 0, image.width(), image.height()};
  const auto empty = [&](Box line) { return fillOf(image, line) == Fill::empty; };
  while (box.top < box.bottom && empty({box.left, box.top, box.right, box.top + 1})) ++box.top;
  // Past this point some row has a visible pixel, so the loops below stop by themselves.
  if (box.top == box.bottom) return {};
  while (empty({box.left, box.bottom - 1, box.right, box.bottom})) --box.bottom;
  while (empty({box.left, box.top, box.left + 1, box.bottom})) ++box.left;
  while (empty({box.right - 1, box.top, box.right, box.bottom})) --box.right;
  return grown(box, kFilterMargin, image.size());
}

/// Lengthens the box right above `run` where there is one as wide.
void addRun(std::vector<Box>& boxes, Box run) {
  const auto above = std::ranges::find_if(boxes, [&](Box box) {
    return box.bottom == run.top && box.left == run.left && box.right == run.right;
  });
  if (above == boxes.end()) {
    boxes.push_back(run);
  } else {
    above->bottom = run.bottom;
  }
}

void addBand(Coverage& coverage, const Image& image, int top) {
  const Box& bounds = coverage.bounds;
  Box run{bounds.left, top, bounds.left, std::min(top + kCell, bounds.bottom)};
  Fill runFill = Fill::empty;
  const auto endRun = [&] {
    if (runFill != Fill::empty) addRun(runFill == Fill::solid ? coverage.solid : coverage.translucent, run);
    run.left = run.right;
  };
  while (run.right < bounds.right) {
    const Box cell{run.right, run.top, std::min(run.right + kCell, bounds.right), run.bottom};
    // One pixel around the cell counts too, so a solid cell has no softer neighbour at its edge.
    const Fill fill = fillOf(image, grown(cell, 1, image.size()));
    if (fill != runFill) endRun();
    runFill = fill;
    run.right = cell.right;
  }
  endRun();
}

}  // namespace

Coverage Coverage::of(const Image& image) {
  Coverage coverage{.bounds = visibleBounds(image)};
  if (image.width() * image.height() < kLargeArea) return coverage;
  for (int top = coverage.bounds.top; top < coverage.bounds.bottom; top += kCell)
    addBand(coverage, image, top);
  // A fully opaque 400 by 300 image gives 10 bands of one run each, all stacked into one solid
  // box.
  coverage.opaque = coverage.translucent.empty() && coverage.solid.size() == 1;
  return coverage;
}

}  // namespace engine
