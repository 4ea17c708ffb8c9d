#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "bake/sheet/picture.h"

namespace bake {

/// Baked pixels to a design pixel.
inline constexpr double kBakedScale = 2;

/// Pixels in memory, and the means to draw on them.
class Raster {
 public:
  /// Transparent.
  Raster(int width, int height);
  /// The part `view` of a picture, at `scale` pixels to a design pixel.
  Raster(const Picture& picture, const Box& view, double scale);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  /// Premultiplied 0xAARRGGBB; y counts from the top.
  std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
  int alpha(int x, int y) const { return pixel(x, y) >> 24; }

  cairo_t* context() { return context_.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(context_.get()); }

  /// As a PNG with straight alpha.
  void save(const std::filesystem::path& file) const;

 private:
  const std::uint32_t* row(int y) const;

  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace bake
