#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/render/decode_pool.h"
#include "engine/render/gl_device.h"

namespace engine {
namespace {

/// Fainter pixels, such as the rim of a shadow, do not count as part of the thing.
constexpr uint8_t kLeastOpaque = 16;

std::vector<bool> hitMaskOf(const Image& image) {
  std::vector<bool> mask(image.pixels().size());
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = image.pixels()[i].a >= kLeastOpaque;
  return mask;
}

std::optional<Image> loadSized(const std::filesystem::path& file, PixelSize size) {
  auto image = Image::load(file);
  if (image && image->size() != size) image.reset();
  return image;
}

}  // namespace

/// Pixels on their way to GL. Whichever thread gets to them first decodes them.
struct Texture::Pending {
  std::once_flag once;
  std::optional<Image> image;
  Coverage coverage;
  std::vector<bool> hitMask;  ///< Only for a picture made from pixels, which has no file to read it again.

  void prepare(const std::filesystem::path& file, PixelSize size) {
    std::call_once(once, [&] {
      if (image) hitMask = hitMaskOf(*image);
      if (!image) image = loadSized(file, size);
      if (!image) return;
      image->premultiply();
      coverage = Coverage::of(*image);
    });
  }
};

PixelSize pixelsFor(Size size) {
  const auto pixels = [](double length) {
    return std::max(1, static_cast<int>(std::lround(length * kPictureDensity)));
  };
  return {pixels(size.width), pixels(size.height)};
}

Texture::Texture(std::filesystem::path file, PixelSize pixels)
    : file_(std::move(file)), pixels_(pixels), pending_(std::make_shared<Pending>()) {}

Texture::Texture(Image image) : pixels_(image.size()), pending_(std::make_shared<Pending>()) {
  pending_->image = std::move(image);
}

Texture::Texture(Size size)
    : pixels_(pixelsFor(size)), coverage_{.bounds = {0, 0, pixels_.width, pixels_.height}} {}

Texture::~Texture() = default;

bool Texture::isOpaqueAt(Vec2 point) const {
  const int x = static_cast<int>(std::floor(point.x * kPictureDensity));
  const int y = pixels_.height - 1 - static_cast<int>(std::floor(point.y * kPictureDensity));
  if (x < 0 || y < 0 || x >= pixels_.width || y >= pixels_.height) return false;
  if (hitMask_.empty() && file_.empty() && pending_) {
    pending_->prepare(file_, pixels_);
    hitMask_ = std::move(pending_->hitMask);
  }
  if (hitMask_.empty()) hitMask_ = hitMaskOf(loadSized(file_, pixels_).value_or(Image(pixels_)));
  return hitMask_[static_cast<size_t>(y * pixels_.width + x)];
}

void Texture::prefetch(DecodePool& pool) {
  pool.post([weak = std::weak_ptr(pending_), file = file_, size = pixels_] {
    if (const auto pending = weak.lock()) pending->prepare(file, size);
  });
}

bool Texture::upload(GlDevice& device, bool mipmapped) const {
  const auto pending = std::exchange(pending_, nullptr);
  if (pending) pending->prepare(file_, pixels_);
  const bool decoded = pending && pending->image;
  if (decoded) coverage_ = std::move(pending->coverage);
  if (pending && hitMask_.empty()) hitMask_ = std::move(pending->hitMask);
  std::vector<Image> levels;
  levels.push_back(decoded ? std::move(*pending->image) : Image(pixels_));
  if (mipmapped) {
    while (levels.back().width() > 1 || levels.back().height() > 1) levels.push_back(levels.back().halved());
    gl_ = std::make_unique<GlTexture>(device, levels);
  } else {
    gl_ =
        std::make_unique<GlTexture>(device, pixels_, GlTexture::Format::rgba, levels.front().pixels().data());
  }
  return decoded || !pending;
}

}  // namespace engine
