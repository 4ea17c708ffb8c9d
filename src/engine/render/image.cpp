#include "engine/render/image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

static_assert(sizeof(Color) == 4, "pixels go to SDL and GL as they lie in memory");

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kPngEnd{"IEND\xae\x42\x60\x82", 8};
constexpr uint32_t kLongestSide = 8192;

/// SDL_image starts its PNG codec on first use, which is not safe from several threads.
void startCodec() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

uint32_t bigEndian(const char* bytes) {
  uint32_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return SDL_SwapBE32(value);
}

std::string bigEndianBytes(uint32_t value) {
  value = SDL_SwapBE32(value);
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace

void Image::FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image::Image(Surface surface) : surface_(std::move(surface)) {
  if (!surface_) throw std::bad_alloc();
  size_ = {surface_->w, surface_->h};
  pixels_ = {static_cast<Color*>(surface_->pixels), static_cast<size_t>(width() * height())};
}

Image::Image(PixelSize size, Color fill)
    : Image(Surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32))) {
  std::ranges::fill(pixels_, fill);
}

Image::Image(const Image& other) : Image(other.size_) { std::ranges::copy(other.pixels_, pixels_.begin()); }

std::optional<Image> Image::adopt(SDL_Surface* surface) {
  Surface owned(surface);
  if (owned && (owned->format->format != SDL_PIXELFORMAT_RGBA32 || owned->pitch != 4 * owned->w)) {
    owned.reset(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!owned) return std::nullopt;
  return Image(std::move(owned));
}

std::optional<PixelSize> Image::measure(const std::filesystem::path& file) {
  std::array<char, kPngStart.size() + 8> head{};
  std::array<char, kPngEnd.size()> tail{};
  std::ifstream in(file, std::ios::binary);
  in.read(head.data(), head.size()).seekg(-std::ssize(tail), std::ios::end).read(tail.data(), tail.size());
  if (!in || !std::ranges::equal(tail, kPngEnd)) return std::nullopt;
  if (!std::string_view(head.data(), head.size()).starts_with(kPngStart)) return std::nullopt;
  const uint32_t width = bigEndian(&head[kPngStart.size()]);
  const uint32_t height = bigEndian(&head[kPngStart.size() + 4]);
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> Image::load(const std::filesystem::path& file) {
  // A file past the limit of every read is damaged, whatever its first and last bytes say.
  std::error_code unknown;
  if (const auto bytes = std::filesystem::file_size(file, unknown); !unknown && bytes > kReadLimit) {
    log::warning("{} is larger than {} bytes, and taken for damaged", file.string(), kReadLimit);
    return std::nullopt;
  }
  if (!measure(file)) return std::nullopt;
  startCodec();
  return adopt(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE, "PNG"));
}

bool Image::save(const std::filesystem::path& file) const {
  // At zlib's usual level a photo of 1248 x 720 took 220 ms, beside the frames of two processors. At its
  // fastest, each byte taken as its difference from the one a pixel to its left, it takes 45 ms, and its
  // file is a quarter larger.
  std::string bytes(kPngStart.substr(0, 8));
  const auto endChunk = [&](size_t start) {
    const size_t length = bytes.size() - start - 8;
    bytes.replace(start, 4, bigEndianBytes(uint32_t(length)));
    bytes += bigEndianBytes(
        uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + start + 4), uInt(length + 4))));
  };
  const auto beginChunk = [&](std::string_view type) {
    const size_t start = bytes.size();
    bytes.append(4, '\0').append(type);
    return start;
  };
  const size_t header = beginChunk("IHDR");
  // Eight bits a channel, red, green, blue and alpha; deflated, filtered, not interlaced.
  bytes +=
      bigEndianBytes(uint32_t(width())) + bigEndianBytes(uint32_t(height())) + std::string{8, 6, 0, 0, 0};
  endChunk(header);

  // A row at a time, straight into the file's bytes: whole buffers of the pixels, filtered and deflated,
  // would add twice a photo's size to the game's peak.
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) return false;
  const size_t data = beginChunk("IDAT");
  const size_t stride = size_t(width()) * sizeof(Color);
  std::vector<uint8_t> row(stride + 1), out(size_t{1} << 16);
  constexpr uint8_t kSub = 1;
  row[0] = kSub;
  const auto deflated = [&](int flush) {
    int status = Z_OK;
    do {
      stream.next_out = out.data();
      stream.avail_out = uInt(out.size());
      status = deflate(&stream, flush);
      if (status == Z_STREAM_ERROR) return false;
      bytes.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
    } while (stream.avail_out == 0 && status != Z_STREAM_END);
    return flush != Z_FINISH || status == Z_STREAM_END;
  };
  bool good = true;
  const auto* pixels = reinterpret_cast<const uint8_t*>(pixels_.data());
  for (size_t y = 0; good && y < size_t(height()); ++y) {
    const uint8_t* from = pixels + y * stride;
    uint8_t* to = row.data() + 1;
    std::copy_n(from, sizeof(Color), to);
    for (size_t i = sizeof(Color); i < stride; ++i) to[i] = uint8_t(from[i] - from[i - sizeof(Color)]);
    stream.next_in = row.data();
    stream.avail_in = uInt(row.size());
    good = deflated(Z_NO_FLUSH);
  }
  good = good && deflated(Z_FINISH);
  deflateEnd(&stream);
  if (!good) return false;
  endChunk(data);
  endChunk(beginChunk("IEND"));
  return writeFile(file, bytes);
}

void Image::premultiply(ChannelOrder into) {
  const bool swapped = into == ChannelOrder::bgra;
  size_t i = 0;
#if defined(__x86_64__)
  // Four pixels at a time, as every picture is decoded: (c * a + 127) / 255 is (x + (x >> 8) + 1) >> 8 for
  // x = c * a + 127, which fits in sixteen bits. An opaque pixel comes out as it was.
  auto* words = reinterpret_cast<__m128i*>(pixels_.data());
  const __m128i zero = _mm_setzero_si128(), rounding = _mm_set1_epi16(127), one = _mm_set1_epi16(1);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const auto premultiplyTwo = [&](__m128i two) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(two, 0xff), 0xff);
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(two, alpha), rounding);
    const __m128i quotient =
        _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), one), 8);
    const __m128i done = _mm_or_si128(_mm_andnot_si128(alphaLanes, quotient), _mm_and_si128(alphaLanes, two));
    constexpr int kBlueGreenRedAlpha = _MM_SHUFFLE(3, 0, 1, 2);
    return swapped ? _mm_shufflehi_epi16(_mm_shufflelo_epi16(done, kBlueGreenRedAlpha), kBlueGreenRedAlpha)
                   : done;
  };
  for (; i + 4 <= pixels_.size(); i += 4) {
    const __m128i four = _mm_loadu_si128(words + i / 4);
    _mm_storeu_si128(words + i / 4, _mm_packus_epi16(premultiplyTwo(_mm_unpacklo_epi8(four, zero)),
                                                     premultiplyTwo(_mm_unpackhi_epi8(four, zero))));
  }
#endif
  for (; i < pixels_.size(); ++i) {
    if (pixels_[i].a != 255) pixels_[i] = premultiplied(pixels_[i]);
    if (swapped) std::swap(pixels_[i].r, pixels_[i].b);
  }
}

void Image::unpremultiply() {
  for (Color& pixel : pixels_) {
    // Added light is brighter than its alpha; a file can only show it as paint.
    const uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
    if (alpha == 0 || pixel.a == 255) continue;
    const auto divided = [alpha](uint8_t c) { return static_cast<uint8_t>((c * 255 + alpha / 2) / alpha); };
    pixel = {divided(pixel.r), divided(pixel.g), divided(pixel.b), alpha};
  }
}

PixelSize halvedSize(PixelSize size, int times) {
  for (int i = 0; i < times; ++i) size = {std::max(1, size.width / 2), std::max(1, size.height / 2)};
  return size;
}

std::vector<Image> Image::levelsBelow() const {
  std::vector<Image> levels;
  for (const Image* above = this; above->width() > 1 || above->height() > 1; above = &levels.back())
    levels.push_back(above->halved());
  return levels;
}

Image Image::halved() const {
  Image half(halvedSize(size_));
  // Where each pixel of the half falls, read bilinearly with eight-bit weights like GL making mipmaps: on
  // even sides that is the mean of the two pixels it covers, on odd ones a little off the middle.
  struct Tap {
    int near, far;
    uint32_t farWeight;  ///< Out of 256.
  };
  const auto tapsOf = [](int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
      const double at = std::max(0.0, (i + 0.5) * from / to - 0.5);
      const int near = std::min(int(at), from - 1);
      taps[static_cast<size_t>(i)] = {near, std::min(near + 1, from - 1),
                                      static_cast<uint32_t>(std::lround((at - near) * 256))};
    }
    return taps;
  };
  // Two channels at a time, each in sixteen bits of a word, which is room enough for a weighted sum.
  constexpr uint32_t kLanes = 0x00ff00ff, kHalf = 0x00800080;
  const auto lerp = [](uint32_t near, uint32_t far, uint32_t weight) {
    const auto lanes = [&](int shift) {
      const uint32_t sum = ((near >> shift) & kLanes) * (256 - weight) + ((far >> shift) & kLanes) * weight;
      return ((sum + kHalf) >> 8 & kLanes) << shift;
    };
    return lanes(0) | lanes(8);
  };
  const std::vector<Tap> columns = tapsOf(width(), half.width()), rows = tapsOf(height(), half.height());
#if defined(__x86_64__)
  // On an odd side each group of four pixels has weights of its own, one for each channel of a pixel.
  struct Weights {
    __m128i pairs[2];
  };
  std::vector<Weights> columnWeights;
  if (width() % 2 != 0) {
    for (size_t x = 0; x + 4 <= columns.size(); x += 4) {
      const auto weights = [&](size_t first) {
        const auto a = int16_t(columns[first].farWeight), b = int16_t(columns[first + 1].farWeight);
        return _mm_set_epi16(b, b, b, b, a, a, a, a);
      };
      columnWeights.push_back({{weights(x), weights(x + 2)}});
    }
  }
#endif
  for (int y = 0; y < half.height(); ++y) {
    const Tap& row = rows[static_cast<size_t>(y)];
    const auto* top = reinterpret_cast<const uint32_t*>(&at(0, row.near));
    const auto* bottom = reinterpret_cast<const uint32_t*>(&at(0, row.far));
    auto* out = reinterpret_cast<uint32_t*>(&half.at(0, y));
    int x = 0;
#if defined(__x86_64__)
    // Four at a time, as pictures that are drawn small have their levels made while a frame waits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i far = _mm_set1_epi16(int16_t(row.farWeight));
    const __m128i near = _mm_set1_epi16(int16_t(256 - row.farWeight));
    // As `lerp`, weights out of 256: both weighted channels and the half fit in sixteen bits.
    const auto weighed = [](__m128i a, __m128i b, __m128i aWeight, __m128i bWeight) {
      const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, aWeight), _mm_mullo_epi16(b, bWeight));
      return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
    };
    const auto mixed = [&](__m128i upper, __m128i lower) { return weighed(upper, lower, near, far); };
    if (width() % 2 == 0) {
      // On an even side each pixel is the mean of a pair, rounded up as the weights of a half round.
      const auto pairs = [](const uint32_t* from) {
        const __m128 left = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
        const __m128 right = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4)));
        return _mm_avg_epu8(_mm_castps_si128(_mm_shuffle_ps(left, right, _MM_SHUFFLE(2, 0, 2, 0))),
                            _mm_castps_si128(_mm_shuffle_ps(left, right, _MM_SHUFFLE(3, 1, 3, 1))));
      };
      for (; x + 4 <= half.width(); x += 4) {
        const __m128i upper = pairs(top + 2 * size_t(x)), lower = pairs(bottom + 2 * size_t(x));
        const __m128i low = mixed(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero));
        const __m128i high = mixed(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
      }
    } else {
      for (; x + 4 <= half.width(); x += 4) {
        const Tap* column = &columns[size_t(x)];
        const auto& weights = columnWeights[size_t(x) / 4];
        // The two pixels of a row that each of four half pixels reads, as the lerp above does.
        const auto across = [&](const uint32_t* from, size_t pair) {
          const Tap& a = column[2 * pair];
          const Tap& b = column[2 * pair + 1];
          const __m128i nears =
              _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(from[b.near]), int(from[a.near])), zero);
          const __m128i fars =
              _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(from[b.far]), int(from[a.far])), zero);
          const __m128i farWeight = weights.pairs[pair];
          return weighed(nears, fars, _mm_sub_epi16(_mm_set1_epi16(256), farWeight), farWeight);
        };
        const __m128i low = mixed(across(top, 0), across(bottom, 0));
        const __m128i high = mixed(across(top, 1), across(bottom, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
      }
    }
#endif
    for (; x < half.width(); ++x) {
      const Tap& column = columns[static_cast<size_t>(x)];
      out[x] = lerp(lerp(top[column.near], top[column.far], column.farWeight),
                    lerp(bottom[column.near], bottom[column.far], column.farWeight), row.farWeight);
    }
  }
  return half;
}

}  // namespace engine
