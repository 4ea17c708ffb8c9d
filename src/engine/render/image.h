#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

struct SDL_Surface;

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

/// How a picture's channels lie in memory: as in a PNG file and for GL, or with red and blue swapped, as
/// drawing on the processor reads them.
enum class ChannelOrder { rgba, bgra };

/// The size of an image halved `times` times: each side rounded down, and at least one pixel.
PixelSize halvedSize(PixelSize size, int times = 1);

/// Pixels in memory, top row first. Alpha is straight, as in a PNG file, until `premultiply` is called.
class Image {
 public:
  explicit Image(PixelSize size, Color fill = {0, 0, 0, 0});
  Image(const Image& other);
  Image(Image&&) = default;
  Image& operator=(Image&&) = default;

  /// Takes over `surface`, of any pixel format. A null one gives nothing.
  static std::optional<Image> adopt(SDL_Surface* surface);
  /// Nothing when the file is missing, damaged or not a PNG.
  static std::optional<Image> load(const std::filesystem::path& file);
  /// Reads only the two ends of the file, which is enough to notice one that was cut short.
  static std::optional<PixelSize> measure(const std::filesystem::path& file);
  /// Writes a PNG. When that fails, an earlier file of that name is left as it was.
  [[nodiscard]] bool save(const std::filesystem::path& file) const;

  PixelSize size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  Color& at(int x, int y) { return pixels_[static_cast<size_t>(y) * size_.width + x]; }
  const Color& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * size_.width + x]; }
  std::span<Color> pixels() { return pixels_; }
  std::span<const Color> pixels() const { return pixels_; }

  /// Into `bgra` it also swaps red and blue, for nothing beside the premultiplying.
  void premultiply(ChannelOrder into = ChannelOrder::rgba);
  void unpremultiply();
  /// Of `halvedSize`. With premultiplied alpha it is the next mipmap level.
  Image halved() const;
  /// Every mipmap level below this one, each the one above it halved, down to a pixel.
  std::vector<Image> levelsBelow() const;

 private:
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };
  using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

  explicit Image(Surface surface);

  // The pixels stay where SDL decoded them: copying a background costs as much as decoding it.
  Surface surface_;
  PixelSize size_;
  std::span<Color> pixels_;
};

/// The product of two channels, where 255 stands for 1.
constexpr uint8_t modulate(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

constexpr Color premultiplied(Color c) {
  return {modulate(c.r, c.a), modulate(c.g, c.a), modulate(c.b, c.a), c.a};
}

}  // namespace engine
