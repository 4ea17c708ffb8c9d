#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <utility>

#include "engine/render/decode_pool.h"
#include "engine/render/gl_device.h"

namespace engine {
namespace {

/// Fainter pixels, such as the rim of a shadow, do not count as part of the thing.
constexpr uint8_t kLeastOpaque = 16;

// A bit a pixel, set a word at a time: it is made while the picture decodes.
std::vector<uint64_t> hitMaskOf(const Image& image) {
  const std::span<const Color> pixels = image.pixels();
  std::vector<uint64_t> mask((pixels.size() + 63) / 64);
  for (size_t word = 0; word < mask.size(); ++word) {
    const size_t first = word * 64, count = std::min<size_t>(64, pixels.size() - first);
    uint64_t bits = 0;
    for (size_t bit = 0; bit < count; ++bit) bits |= uint64_t{pixels[first + bit].a >= kLeastOpaque} << bit;
    mask[word] = bits;
  }
  return mask;
}

std::optional<Image> loadSized(const std::filesystem::path& file, PixelSize size) {
  auto image = Image::load(file);
  if (image && image->size() != size) image.reset();
  return image;
}

}  // namespace

/// Pixels on their way to GL. Whichever thread gets to them first decodes them. The hit mask is made with
/// them, since once GL has the pixels a touch would have to decode the file again.
struct Texture::Pending {
  std::once_flag once;
  std::optional<Image> image;
  /// That of `image`, which the first to decode it chose.
  ChannelOrder order = ChannelOrder::rgba;
  Coverage coverage;
  std::vector<uint64_t> hitMask;
  /// Below `image`, when they were asked for.
  std::vector<Image> levels;

  void prepare(const std::filesystem::path& file, PixelSize size, int halvings, bool withLevels,
               ChannelOrder into = ChannelOrder::rgba) {
    std::call_once(once, [&] {
      // One picture at a time is held at its full size to be halved: those are the largest.
      static std::mutex halving;
      std::unique_lock<std::mutex> held(halving, std::defer_lock);
      if (halvings > 0) held.lock();
      if (!image) image = loadSized(file, size);
      if (!image) return;
      order = into;
      image->premultiply(order);
      for (int i = 0; i < halvings; ++i) image = image->halved();
      hitMask = hitMaskOf(*image);
      coverage = Coverage::of(*image);
      if (withLevels) levels = image->levelsBelow();
    });
  }
};

PixelSize pixelsFor(Size size) {
  const auto pixels = [](double length) {
    return std::max(1, static_cast<int>(std::lround(length * kPictureDensity)));
  };
  return {pixels(size.width), pixels(size.height)};
}

Texture::Texture(std::filesystem::path file, PixelSize pixels, int halvings, bool withLevels)
    : file_(std::move(file)),
      pixels_(halvedSize(pixels, halvings)),
      filePixels_(pixels),
      halvings_(halvings),
      withLevels_(withLevels),
      pending_(std::make_shared<Pending>()) {}

Texture::Texture(Image image, bool withLevels)
    : pixels_(image.size()), withLevels_(withLevels), pending_(std::make_shared<Pending>()) {
  pending_->image = std::move(image);
}

Texture::Texture(Size size)
    : pixels_(pixelsFor(size)), coverage_{.bounds = {0, 0, pixels_.width, pixels_.height}} {}

Texture::~Texture() = default;

bool Texture::isOpaqueAt(Vec2 point) const {
  const int x = static_cast<int>(std::floor(point.x * kPictureDensity));
  const int y = pixels_.height - 1 - static_cast<int>(std::floor(point.y * kPictureDensity));
  if (x < 0 || y < 0 || x >= pixels_.width || y >= pixels_.height) return false;
  if (hitMask_.empty() && pending_) {
    pending_->prepare(file_, filePixels_, halvings_, withLevels_);
    hitMask_ = std::move(pending_->hitMask);
  }
  if (hitMask_.empty()) {
    Pending again;
    again.prepare(file_, filePixels_, halvings_, false);
    hitMask_ = again.image ? std::move(again.hitMask) : hitMaskOf(Image(pixels_));
  }
  const auto pixel = static_cast<size_t>(y) * pixels_.width + x;
  return (hitMask_[pixel / 64] >> (pixel % 64)) & 1;
}

std::function<void()> Texture::decoding(ChannelOrder order) const {
  return [weak = std::weak_ptr(pending_), file = file_, size = filePixels_, halvings = halvings_,
          withLevels = withLevels_, order] {
    if (const auto pending = weak.lock()) pending->prepare(file, size, halvings, withLevels, order);
  };
}

void Texture::prefetch(DecodePool& pool, ChannelOrder order) { pool.post(decoding(order)); }

void Texture::prefetchForLater(DecodePool& pool, ChannelOrder order) { pool.postSpare(decoding(order)); }

bool Texture::upload(GlDevice& device, bool mipmapped) const {
  const auto pending = std::exchange(pending_, nullptr);
  if (pending) pending->prepare(file_, filePixels_, halvings_, withLevels_, device.channelOrder());
  const bool decoded = pending && pending->image;
  const ChannelOrder order = decoded ? pending->order : ChannelOrder::rgba;
  if (decoded) coverage_ = std::move(pending->coverage);
  if (pending && hitMask_.empty()) hitMask_ = std::move(pending->hitMask);
  Image picture = decoded ? std::move(*pending->image) : Image(pixels_);
  std::vector<Image> below = decoded ? std::move(pending->levels) : std::vector<Image>{};
  if (mipmapped && below.empty()) below = picture.levelsBelow();
  if (mipmapped || !below.empty()) {
    std::vector<Image> levels;
    levels.reserve(below.size() + 1);
    levels.push_back(std::move(picture));
    std::ranges::move(below, std::back_inserter(levels));
    gl_ = std::make_unique<GlTexture>(device, std::move(levels), order);
  } else {
    gl_ = std::make_unique<GlTexture>(device, std::move(picture), order);
  }
  return decoded || !pending;
}

}  // namespace engine
