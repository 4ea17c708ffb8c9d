/*
 * Collects frames of a run at reduced size and tiles them, row by row, into one sheet on black.
 */
#include "drive/film.h"

#include <algorithm>

namespace drive {
namespace {

using engine::Image;

constexpr int kSheetWidth = 1920;
constexpr int kFewestColumns = 3;
constexpr int kMostColumns = 10;
constexpr int kGap = 4;

// Each pixel is the mean of those that it covers.
Image shrunk(const Image& source, int width) {
  if (source.width() <= width) return source;
  const int height = std::max(1, source.height() * width / source.width());
  Image small({width, height});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int r = 0, g = 0, b = 0, count = 0;
      // Neighbouring blocks share their bounds, so each source pixel is counted once: 10 columns
      // shrunk to 4 are cut at 0, 2, 5, 7 and 10. As the target is smaller than the source, no
      // block is empty and `count` is not zero.
      for (int sy = y * source.height() / height; sy < (y + 1) * source.height() / height; ++sy) {
        for (int sx = x * source.width() / width; sx < (x + 1) * source.width() / width; ++sx, ++count) {
          const engine::Color pixel = source.at(sx, sy);
          r += pixel.r, g += pixel.g, b += pixel.b;
        }
      }
      small.at(x, y) = {uint8_t(r / count), uint8_t(g / count), uint8_t(b / count)};
    }
  }
  return small;
}

}  // namespace

// A tile is widest at the fewest columns, 1920 / 3 = 640 pixels, so keeping more than that would
// only cost memory.
void Film::add(const Image& frame) { frames_.push_back(shrunk(frame, kSheetWidth / kFewestColumns)); }

Image Film::sheet() const {
  const int count = int(frames_.size());
  // 20 frames give the root of 15, rounded up to 4 columns, and so 5 rows of tiles up to 480 wide.
  const int columns = std::clamp(int(std::ceil(std::sqrt(count * 0.75))), kFewestColumns, kMostColumns);
  // The first frame sets the size of every tile; the copying below relies on all frames having the
  // same shape.
  const engine::PixelSize tile = shrunk(frames_.front(), kSheetWidth / columns).size();
  const int rows = (count + columns - 1) / columns;
  Image sheet({std::min(columns, count) * (tile.width + kGap) - kGap, rows * (tile.height + kGap) - kGap},
              engine::kBlack);
  for (int i = 0; i < count; ++i) {
    const Image frame = shrunk(frames_[i], tile.width);
    const int left = i % columns * (tile.width + kGap), top = i / columns * (tile.height + kGap);
    for (int y = 0; y < tile.height; ++y) std::copy_n(&frame.at(0, y), tile.width, &sheet.at(left, top + y));
  }
  return sheet;
}

}  // namespace drive
