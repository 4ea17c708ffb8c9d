#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/coverage.h"
#include "engine/render/image.h"

namespace engine {

class DecodePool;
class GlDevice;
class GlTexture;

/// Pixels to a design pixel, in every picture that is baked, painted or saved.
inline constexpr double kPictureDensity = 2;

/// The pixels that a picture of `size` design pixels takes, at least one each way.
PixelSize pixelsFor(Size size);

/// A picture that can be drawn. It is decoded no sooner than it must be, and once GL has the pixels it keeps
/// no copy. Whoever shows it shares ownership, so it does not depend on the cache it came from.
class Texture {
 public:
  /// The picture in `file`, whose size is already known, with its sides halved `halvings` times. With
  /// `withLevels` its mipmap levels are made as it decodes, for a picture that will be drawn small.
  Texture(std::filesystem::path file, PixelSize pixels, int halvings = 0, bool withLevels = false);
  /// From pixels with straight alpha.
  explicit Texture(Image image, bool withLevels = false);
  /// A transparent one for `Renderer::drawInto`.
  explicit Texture(Size size);
  ~Texture();

  /// In design pixels.
  Size size() const { return {pixels_.width / kPictureDensity, pixels_.height / kPictureDensity}; }
  PixelSize pixelSize() const { return pixels_; }
  /// Whether the picture shows anything at `point`, in design pixels from its bottom left. Needs no GL, and
  /// so knows nothing of what is drawn into the texture.
  bool isOpaqueAt(Vec2 point) const;
  /// Whether no pixel lets anything through. Known only once the picture has been drawn.
  bool isOpaque() const { return gl_ && coverage_.opaque; }
  /// Whether it has been drawn on the processor at under half its size, and so with mipmaps.
  bool drawnSmall() const { return drawnSmall_; }
  bool decodesWithLevels() const { return withLevels_; }

  /// Starts decoding on another thread, in `order`, so that the first draw finds it done.
  void prefetch(DecodePool& pool, ChannelOrder order);
  /// The same for a picture shown only some frames from now, with `DecodePool::postSpare`.
  void prefetchForLater(DecodePool& pool, ChannelOrder order);

 private:
  friend class Renderer;
  struct Pending;

  std::function<void()> decoding(ChannelOrder order) const;

  /// False when the file turns out to be damaged; the texture is transparent then. With `mipmapped` it comes
  /// with all of its mipmap levels, made here unless they were made as it decoded: GL would first finish all
  /// the drawing queued so far.
  bool upload(GlDevice& device, bool mipmapped) const;

  std::filesystem::path file_;
  PixelSize pixels_;
  PixelSize filePixels_ = pixels_;
  int halvings_ = 0;
  bool withLevels_ = false;
  mutable bool drawnSmall_ = false;
  mutable std::shared_ptr<Pending> pending_;
  mutable std::unique_ptr<GlTexture> gl_;
  mutable Coverage coverage_;
  mutable std::vector<uint64_t> hitMask_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
