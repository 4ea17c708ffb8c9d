#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/image.h"

namespace engine::raster {

/// A picture or frame buffer in our own memory, with rows in the order GL keeps them: premultiplied colour
/// with its mipmap levels, or one channel for a mask. Colour is kept blue first, as windows keep it, so that
/// showing a frame is a copy; `Color`'s names then hold the channels the other way round.
class Surface {
 public:
  Surface(PixelSize size, bool oneChannel);
  /// Premultiplied levels, the largest first, blue first, taken over.
  explicit Surface(std::vector<Image> levels);

  PixelSize size() const { return size_; }
  bool oneChannel() const { return oneChannel_; }
  /// Only of a surface in colour.
  const Image& level(size_t index) const { return levels_[index]; }
  Image& level(size_t index) { return levels_[index]; }
  size_t levels() const { return levels_.size(); }
  Color* colors() { return levels_.front().pixels().data(); }
  const Color* colors() const { return levels_.front().pixels().data(); }
  uint8_t* channel() { return channel_.data(); }
  const uint8_t* channel() const { return channel_.data(); }

  /// Whatever is drawn into the surface makes its smaller levels stale.
  void touch() {
    if (levels_.size() > 1) levels_.erase(levels_.begin() + 1, levels_.end());
    half_.reset();
    halfWanted_ = false;
  }
  /// Makes the smaller levels unless they are up to date. Only in colour.
  void makeMipmaps();

  /// A large picture read bilinearly at two texels to a pixel, as a frame of half the window's size shows
  /// backgrounds, reads four texels a pixel from memory that no cache holds. Once a draw has read it so, the
  /// picture keeps what such reading gives at each pair of pairs, which later draws read texel for texel.
  const Image* half() const { return half_ ? &*half_ : nullptr; }
  /// Whether a draw would have read `half` had it been there; it is made after that draw.
  void wantHalf() const { halfWanted_.store(true, std::memory_order_relaxed); }
  /// Whether the surface is large enough for `half`, and even on both sides: a picture in colour.
  bool halves() const;
  /// Makes `half` when a draw wanted it.
  void makeHalfIfWanted() const;
  /// Texels from which a picture's `half` saves more than it costs to make.
  static constexpr int64_t kHalvedFrom = int64_t(1) << 20;

 private:
  PixelSize size_;
  bool oneChannel_;
  std::vector<Image> levels_;
  std::vector<uint8_t> channel_;
  // Only a draw makes or reads these, on the thread that draws, while its bands are not running.
  mutable std::optional<Image> half_;
  mutable std::atomic<bool> halfWanted_ = false;
};

enum class Sampling { nearest, bilinear, mipmapped };
/// What a premultiplied colour does to what lies below: `keep` scales it by the alpha drawn.
enum class Blend { replace, over, erase, keep };

/// In world coordinates, with premultiplied colour, red first.
struct Point {
  float x, y, u, v;
  Color color;
};

/// Pixels from `x0` and `y0` up to but without `x1` and `y1`.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// The state that GL would have for a draw call.
struct Draw {
  Surface* target = nullptr;
  /// The scale (x, y) and then the offset (x, y) from world to clip space.
  std::array<float, 4> projection{};
  Box viewport;
  Box scissor;
  /// When there are any, only pixels inside one of these boxes are drawn, as if each were the scissor in
  /// turn; they must not overlap.
  std::span<const Box> within;
  const Surface* picture = nullptr;
  Sampling sampling = Sampling::bilinear;
  /// Scales the colour by its channel at the same pixel.
  const Surface* mask = nullptr;
  /// Colour becomes how far alpha is above it, over about a pixel's change: a stencil's smooth edge.
  std::optional<float> threshold;
  Blend blend = Blend::over;
};

/// Whether drawing here beats a driver that rasterises on the processor. Ours draws a pixel in about a third
/// of the time but on at most four threads, while the driver's use every processor: with thirteen, a lap's
/// frames took 2.5 times as long here.
bool outrunsDriver();

/// Red first to blue first, or back; `from` may be `to`.
void swapRedAndBlue(const Color* from, Color* to, size_t count);

/// Fills the whole surface, levels aside, with a colour red first; a mask with its red.
void clear(Surface& target, Color premultiplied);
/// Three points to a triangle, covering the pixels whose centres they cover as GL does, so that triangles
/// that share an edge neither overlap nor leave a gap.
void draw(const Draw& state, std::span<const Point> points);

}  // namespace engine::raster
