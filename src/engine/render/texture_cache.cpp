/*
 * Resolves picture names to shared textures, starts their decoding and decides how long unused
 * ones stay. Resource pictures are kept by file and halving, paintings by their absolute file;
 * other absolute files are read at each request and not remembered. A new resource picture goes to
 * the held-back list, the pool's spare work or ordinary prefetching, which queues it until a pool
 * exists. Whatever leaves the cache passes through letGo first, so that the next texture under the
 * same key knows whether to make mipmap levels.
 */
#include "engine/render/texture_cache.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/decode_pool.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr const char* kPictureFolder = "img/x2/";
// Sides shrink to a quarter at the least.
constexpr int kMostHalvings = 2;

/// A saved painting. One larger than a shot of the largest screen is damaged: decoding it could freeze the
/// game for seconds and take gigabytes.
TexturePtr readWhole(const Path& file) {
  const PixelSize largest = pixelsFor(kLargestScreen);
  // Measured before it is loaded, so that an oversized file is turned away undecoded.
  const auto size = Image::measure(file);
  if (size && (size->width > largest.width || size->height > largest.height)) {
    log::warning("damaged picture {}: {} x {}, larger than any the game saves", file.string(), size->width,
                 size->height);
    return nullptr;
  }
  if (auto image = Image::load(file)) return std::make_shared<Texture>(std::move(*image));
  // A file that does not exist gives null without a warning, since a painting need not have been
  // saved yet. The error code keeps exists from throwing.
  if (std::error_code ignored; exists(file, ignored)) log::warning("damaged picture {}", file.string());
  return nullptr;
}

/// A resource picture's file and size, read from its header alone.
std::optional<std::pair<Path, PixelSize>> locate(const Files& files, const std::string& name) {
  const auto file = files.find(kPictureFolder + name);
  const auto size = file ? Image::measure(*file) : std::nullopt;
  if (!size) return std::nullopt;
  return std::pair(*file, *size);
}

// Counts the picture alone, without its mipmap levels.
size_t bytesOf(const Texture& texture) {
  return size_t(texture.pixelSize().width) * size_t(texture.pixelSize().height) * sizeof(Color);
}

}  // namespace

TextureCache::TextureCache(const Files& files, const Journal& journal) : files_(files), journal_(journal) {}

// Defined here, where DecodePool is a complete type, as the unique_ptr to it needs.
TextureCache::~TextureCache() = default;

TexturePtr TextureCache::get(const std::string& name) {
  TexturePtr texture = find(name);
  if (!texture) journal_.error("missing or damaged picture " + name);
  return texture;
}

TexturePtr TextureCache::find(const std::string& name) {
  if (name.starts_with('/')) {
    const auto painted = painted_.find(name);
    return painted != painted_.end() ? painted->second.texture : readWhole(name);
  }
  // Along other search paths the same name may lead to another file, so nothing resolved before
  // may be handed out again. Paintings stay, as their paths are absolute.
  if (searchPaths_ != files_.searchPaths()) {
    searchPaths_ = files_.searchPaths();
    clear();
  }
  // Halved for as long as a pixel of the half, at the largest scale it shows at, covers no more than a
  // display pixel. The key tells the halves of one file apart.
  std::string file = name;
  int halvings = 0;
  if (const auto at = name.rfind('@'); at != std::string::npos) {
    file = name.substr(0, at);
    // With a display scale of 1, "@0.5" gives 0.5, which passes 1/2 but not 1/4: one halving, key
    // "file@2". "@0.25" passes both and gives "file@4". An unknown display scale of 0, or a suffix
    // that is no number, gives 0 and halves nothing.
    const double shown = std::strtod(name.c_str() + at + 1, nullptr) * displayScale_;
    while (halvings < kMostHalvings && shown > 0 && shown <= 1.0 / (2 << halvings)) ++halvings;
  }
  const std::string key = halvings > 0 ? fmt::format("{}@{}", file, 1 << halvings) : file;
  if (const auto known = byName_.find(key); known != byName_.end()) {
    const auto& texture = known->second.texture;
    // Asked for again with no HoldBack alive, a held-back picture is wanted now: it leaves the
    // list and its decoding starts. Erasing it also keeps decodeHeldBack from starting it twice.
    if (holdingBack_ == 0 &&
        std::erase_if(heldBack_, [&](const auto& held) { return held.lock() == texture; }))
      prefetch(texture);
    return texture;
  }

  const auto located = locate(files_, file);
  if (!located) return nullptr;
  const auto texture =
      std::make_shared<Texture>(located->first, located->second, halvings, drawnSmall_.contains(key));
  // A HoldBack outranks a ForLater. Without a pool, a picture for later joins the ordinary queue.
  if (holdingBack_ > 0) {
    heldBack_.push_back(texture);
  } else if (forLater_ > 0 && pool_) {
    texture->prefetchForLater(*pool_, order_);
  } else {
    prefetch(texture);
  }
  // Stamped with the latest trim, so it counts as just used even if nothing ever shows it.
  byName_[key] = {texture, trims_};
  return texture;
}

std::optional<Size> TextureCache::sizeOf(const std::string& name) {
  const auto located = locate(files_, name);
  if (!located) return std::nullopt;
  // The size is that of the whole file, before any halving: 200 x 100 pixels give 100 x 50.
  const PixelSize pixels = located->second;
  return Size{pixels.width / kPictureDensity, pixels.height / kPictureDensity};
}

void TextureCache::loadInBackground(const std::string& name, Node& owner, std::function<void()> loaded) {
  // Held until then, so that no trim lets it go unseen.
  owner.plan(0, [picture = get(name), loaded = std::move(loaded)] { loaded(); });
}

void TextureCache::keepPainting(const std::filesystem::path& file, const Image& image,
                                std::shared_ptr<const std::atomic<bool>> written) {
  const std::string key = file.string();
  // The earlier painting must be let go before the new texture is made, which looks up whether
  // this key was drawn small.
  if (const auto earlier = painted_.find(key); earlier != painted_.end())
    letGo(key, *earlier->second.texture);
  auto& painting = painted_[key] = {std::make_shared<Texture>(Image(image), drawnSmall_.contains(key)),
                                    std::move(written)};
  prefetch(painting.texture);
}

void TextureCache::removeUnused() {
  std::erase_if(byName_, [this](const auto& entry) {
    // The cache's own reference counts as one, so more than one means something else holds the
    // picture. The weak pointers in the waiting lists do not count.
    if (entry.second.texture.use_count() > 1) return false;
    letGo(entry.first, *entry.second.texture);
    return true;
  });
  std::erase_if(unprefetched_, [](const auto& asked) { return asked.expired(); });
  std::erase_if(heldBack_, [](const auto& held) { return held.expired(); });
  std::erase_if(painted_, [this](const auto& entry) {
    // Until the file is written, a painting stays even when nothing shows it: find would otherwise
    // read a file that is not there yet or is out of date.
    if (entry.second.texture.use_count() > 1 || !entry.second.written->load()) return false;
    letGo(entry.first, *entry.second.texture);
    return true;
  });
}

void TextureCache::trim() {
  ++trims_;
  size_t unusedBytes = 0;
  for (auto& [name, entry] : byName_) {
    if (entry.texture.use_count() > 1) {
      // Being shown now stamps the entry with this trim's number, so below any other number marks
      // an unused one.
      entry.lastUsed = trims_;
    } else {
      unusedBytes += bytesOf(*entry.texture);
    }
  }
  if (unusedBytes <= kSpareBytes) return;

  std::vector<std::unordered_map<std::string, Entry>::iterator> unused;
  for (auto entry = byName_.begin(); entry != byName_.end(); ++entry) {
    if (entry->second.lastUsed != trims_) unused.push_back(entry);
  }
  // Among those that went at once, the larger first.
  std::ranges::sort(unused, {}, [](const auto& entry) {
    // Ascending order puts the longest unused first; the negated size then puts 8 MiB before 2
    // MiB. It is a double because negating a size_t would wrap round.
    return std::pair(entry->second.lastUsed, -double(bytesOf(*entry->second.texture)));
  });
  for (const auto& entry : unused) {
    // With 20 MiB unused, letting go of 6 leaves 14, under the 16 allowed, and the rest stay.
    if (unusedBytes <= kSpareBytes) break;
    unusedBytes -= bytesOf(*entry->second.texture);
    letGo(entry->first, *entry->second.texture);
    // Erasing from an unordered_map leaves iterators to other entries valid, so those still in the
    // list can be used.
    byName_.erase(entry);
  }
}

void TextureCache::clear() {
  for (const auto& [key, entry] : byName_) letGo(key, *entry.texture);
  byName_.clear();
}

void TextureCache::letGo(const std::string& key, const Texture& texture) {
  if (texture.drawnSmall()) drawnSmall_.insert(key);
}

void TextureCache::startPrefetching() {
  if (pool_) return;
  pool_ = std::make_unique<DecodePool>();
  // Requests made before there was a pool are posted in their order; those whose texture has died
  // meanwhile are skipped.
  for (const auto& asked : std::exchange(unprefetched_, {})) {
    if (const auto texture = asked.lock()) texture->prefetch(*pool_, order_);
  }
}

void TextureCache::decodeHeldBack() {
  // One already drawn has nothing left to decode.
  for (const auto& held : std::exchange(heldBack_, {})) {
    if (const auto texture = held.lock()) prefetch(texture);
  }
}

void TextureCache::prefetch(const std::shared_ptr<Texture>& texture) {
  if (pool_) return texture->prefetch(*pool_, order_);
  // Held weakly, so that waiting for a pool neither keeps a picture alive nor makes it look used.
  unprefetched_.push_back(texture);
}

}  // namespace engine
