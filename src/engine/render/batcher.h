#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/spent.h"
#include "engine/render/gl_device.h"
#include "engine/render/renderer.h"

namespace engine {

/// Where triangles land, and through what.
struct Pass {
  unsigned framebuffer = 0;  ///< 0 is the window.
  PixelSize surface;         ///< The whole frame buffer.
  Rect viewport;             ///< The pixels of it that show `view`.
  Rect view;                 ///< In world coordinates.
  bool topRowFirst = true;   ///< Like a picture. The window has its bottom row first.
  Rect visible;              ///< Nothing is drawn outside this part of `view`.
  unsigned mask = 0;         ///< Scales what is drawn, pixel by pixel; 0 for none.
  /// Set while a stencil is drawn into a mask: alpha above it counts as inside.
  std::optional<float> threshold;
  /// For an inverted stencil: whatever is drawn is cut out.
  bool cutting = false;
  /// When there are any, nothing is drawn outside these parts of `visible` either, so that one visit of a
  /// scene fills several boxes.
  static constexpr size_t kMostParts = Renderer::kBoxesInOneVisit;
  std::array<Rect, kMostParts> parts{};
  size_t partCount = 0;

  std::span<const Rect> within() const { return {parts.data(), partCount}; }

  /// Pixels to a design pixel.
  double density() const { return viewport.width / view.width; }
};

/// Gathers triangles for as long as they can share a draw call.
class Batcher {
 public:
  /// `keep` scales what lies below by the alpha drawn, to cut a shape out of it.
  enum class Mix { replace, over, erase, keep };

  struct Material {
    unsigned texture = 0;
    GlTexture::Filter filter = GlTexture::Filter::bilinear;
    Mix mix = Mix::over;
    bool operator==(const Material&) const = default;
  };

  using Point = raster::Point;

  struct Totals {
    int drawCalls = 0;
    int switches = 0;  ///< Times drawing moved to another frame buffer.
    Spent inGl;
  };

  explicit Batcher(GlDevice& device) : device_(device) {}

  const Pass& pass() const { return pass_; }
  void setPass(const Pass& pass);
  /// Fills the whole surface of the pass.
  void clear(Color premultiplied);

  /// What the last triangles were drawn with.
  const Material& material() const { return material_; }
  /// Room for `count` points, three to a triangle; valid until the next call.
  Point* append(const Material& material, size_t count);
  void flush();

  /// What has been done since the last call.
  Totals takeTotals();

 private:
  void applyPass();
  void applyMaterial();
  /// The same as GL would, on the processor.
  void drawOwn();

  GlDevice& device_;
  Pass pass_;
  Material material_;
  std::vector<Point> points_;
  size_t used_ = 0;
  Totals totals_;
};

}  // namespace engine
