#include "engine/render/raster.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/core/processors.h"

namespace engine::raster {
namespace {

// Two channels at a time, each in sixteen bits of a word: the first and third, then the second and alpha.
constexpr uint32_t kLanes = 0x00ff00ff;
constexpr uint32_t kHalf = 0x00800080;

/// a * b / 255, rounded, for 0 to 255.
[[gnu::always_inline]] inline uint32_t times(uint32_t a, uint32_t b) {
  const uint32_t product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

/// Both channels of `lanes` times `by` / 255.
[[gnu::always_inline]] inline uint32_t scaleLanes(uint32_t lanes, uint32_t by) {
  const uint32_t product = lanes * by + kHalf;
  return ((product + ((product >> 8) & kLanes)) >> 8) & kLanes;
}

[[gnu::always_inline]] inline uint32_t scaled(uint32_t color, uint32_t by) {
  return scaleLanes(color & kLanes, by) | scaleLanes((color >> 8) & kLanes, by) << 8;
}

/// Channel by channel, as GL multiplies two colours.
[[gnu::always_inline]] inline uint32_t modulated(uint32_t a, uint32_t b) {
  return times(a & 0xff, b & 0xff) | times((a >> 8) & 0xff, (b >> 8) & 0xff) << 8 |
         times((a >> 16) & 0xff, (b >> 16) & 0xff) << 16 | times(a >> 24, b >> 24) << 24;
}

/// Light added to light stops at white, as in a frame buffer of eight-bit channels.
[[gnu::always_inline]] inline uint32_t addedUpTo255(uint32_t a, uint32_t b) {
  const auto lanes = [](uint32_t x, uint32_t y) {
    const uint32_t sum = x + y;
    const uint32_t over = sum & 0x01000100;
    return (sum | (over - (over >> 8))) & kLanes;
  };
  return lanes(a & kLanes, b & kLanes) | lanes((a >> 8) & kLanes, (b >> 8) & kLanes) << 8;
}

/// From `near` towards `far` by `weight` / 256.
[[gnu::always_inline]] inline uint32_t lerp(uint32_t near, uint32_t far, uint32_t weight) {
  const auto lanes = [&](int shift) {
    const uint32_t sum = ((near >> shift) & kLanes) * (256 - weight) + ((far >> shift) & kLanes) * weight;
    return ((sum + kHalf) >> 8 & kLanes) << shift;
  };
  return lanes(0) | lanes(8);
}

enum class Texels { none, nearest, bilinear };
/// What colour the texels are multiplied by: none, one for the whole triangle, or one from each corner.
enum class Tint { white, constant, varying };

/// One level of a picture, and where along it a pixel's centre falls, in texels and 16 bits of fraction.
struct Sampler {
  const uint32_t* texels = nullptr;
  int width = 0, height = 0;

  /// Clamped to the edge, as the pictures are sampled.
  [[gnu::always_inline]] static int64_t within(int64_t at, int64_t size) {
    return at < 0 ? 0 : (at >= size ? size - 1 : at);
  }

  template <Texels kind>
  [[gnu::always_inline]] uint32_t at(int64_t s, int64_t t) const {
    if constexpr (kind == Texels::nearest) {
      return texels[within(t >> 16, height) * width + within(s >> 16, width)];
    } else {
      const int64_t x = s >> 16, y = t >> 16;
      const int64_t x0 = within(x, width), x1 = within(x + 1, width);
      const int64_t y0 = within(y, height), y1 = within(y + 1, height);
      const uint32_t* low = texels + y0 * width;
      const uint32_t* high = texels + y1 * width;
      const uint32_t a = low[x0], b = low[x1], c = high[x0], d = high[x1];
      if ((a | b | c | d) == 0) return 0;
      const auto across = uint32_t(s >> 8) & 0xff, up = uint32_t(t >> 8) & 0xff;
      return lerp(lerp(a, b, across), lerp(c, d, across), up);
    }
  }
};

/// A value that changes linearly over the triangle, in 16 bits of fraction.
struct Gradient {
  double atOrigin = 0, perX = 0, perY = 0;

  int64_t at(double x, double y) const { return rounded((atOrigin + perX * x + perY * y) * 65536); }
  int64_t stepX() const { return rounded(perX * 65536); }

  /// A sliver of a triangle can have gradients beyond any texel; those only need to stay numbers.
  static int64_t rounded(double value) {
    constexpr double kLargest = 0x1p60;
    if (std::isnan(value)) return 0;
    return int64_t(std::clamp(value < 0 ? value - 0.5 : value + 0.5, -kLargest, kLargest));
  }
};

/// What varies across one triangle.
struct Varying {
  Gradient s, t;
  std::array<Gradient, 4> color;
};

/// The state of a span, stepped pixel by pixel.
struct Walk {
  int64_t s = 0, t = 0;
  std::array<int64_t, 4> color{};
  int64_t ds = 0, dt = 0;
  std::array<int64_t, 4> dcolor{};

  void step() {
    s += ds;
    t += dt;
    for (size_t i = 0; i < 4; ++i) color[i] += dcolor[i];
  }
};

[[gnu::always_inline]] inline uint32_t colorOf(const std::array<int64_t, 4>& channels) {
  uint32_t word = 0;
  for (size_t i = 0; i < 4; ++i) {
    const int64_t channel = (channels[i] + 32768) >> 16;
    word |= uint32_t(channel < 0 ? 0 : (channel > 255 ? 255 : channel)) << (8 * i);
  }
  return word;
}

struct Pipeline {
  Sampler sampler;
  bool wide = false;  ///< Whether `bilinearFourWide` may be used.
  uint32_t tint = 0xffffffff;
  const uint8_t* mask = nullptr;
  int maskWidth = 0;
  float threshold = 0;
};

template <Texels kTexels, Tint kTint>
[[gnu::always_inline]] inline uint32_t sourceOf(const Pipeline& pipe, int64_t s, int64_t t,
                                                const std::array<int64_t, 4>& color) {
  const auto tint = [&] { return kTint == Tint::varying ? colorOf(color) : pipe.tint; };
  if constexpr (kTexels == Texels::none) {
    return tint();
  } else {
    const uint32_t texel = pipe.sampler.template at<kTexels>(s, t);
    if constexpr (kTint != Tint::white) return texel == 0 ? 0 : modulated(texel, tint());
    return texel;
  }
}

template <Blend kBlend>
[[gnu::always_inline]] inline uint32_t blended(uint32_t source, uint32_t below) {
  const uint32_t alpha = source >> 24;
  if constexpr (kBlend == Blend::replace) return source;
  if constexpr (kBlend == Blend::keep) return scaled(below, alpha);
  if constexpr (kBlend == Blend::erase) return scaled(below, 255 - alpha);
  if (alpha == 255) return source;
  if (source == 0) return below;
  return addedUpTo255(source, scaled(below, 255 - alpha));
}

template <Blend kBlend>
[[gnu::always_inline]] inline uint8_t blendedChannel(uint32_t source, uint8_t below) {
  const uint32_t alpha = source >> 24, red = (source >> 16) & 0xff;
  if constexpr (kBlend == Blend::replace) return uint8_t(red);
  if constexpr (kBlend == Blend::keep) return uint8_t(times(below, alpha));
  if constexpr (kBlend == Blend::erase) return uint8_t(times(below, 255 - alpha));
  return uint8_t(std::min<uint32_t>(255, red + times(below, 255 - alpha)));
}

#if defined(__x86_64__)
// Four pixels at a time, in sixteen bits a channel: SSE2 is on every x86-64 processor.

/// x / 255, rounded, for x up to 255 * 255 + 128 made of a product plus 128.
[[gnu::always_inline]] inline __m128i dividedBy255(__m128i product) {
  return _mm_mulhi_epu16(_mm_add_epi16(product, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

/// Each pixel's alpha in all four of its channels.
[[gnu::always_inline]] inline __m128i alphas(__m128i wide) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xff), 0xff);
}

/// Two pixels of `wide` times two of `by`, channel by channel.
[[gnu::always_inline]] inline __m128i times(__m128i wide, __m128i by) {
  return dividedBy255(_mm_mullo_epi16(wide, by));
}

/// The texel at s, t, between four, with seven bits of weight: products of differences fit in sixteen bits.
[[gnu::always_inline]] inline uint32_t bilinearInside(const Sampler& sampler, int64_t s, int64_t t) {
  const __m128i zero = _mm_setzero_si128();
  const uint32_t* low = sampler.texels + (t >> 16) * sampler.width + (s >> 16);
  const __m128i nearTexels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(low));
  const __m128i farTexels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(low + sampler.width));
  // Most of a sprite's box is clear.
  if (_mm_cvtsi128_si64(_mm_or_si128(nearTexels, farTexels)) == 0) return 0;
  const __m128i near = _mm_unpacklo_epi8(nearTexels, zero);
  const __m128i far = _mm_unpacklo_epi8(farTexels, zero);
  const __m128i up = _mm_set1_epi16(int16_t((t >> 9) & 127));
  const __m128i column =
      _mm_add_epi16(near, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(far, near), up), 7));
  const __m128i across = _mm_set1_epi16(int16_t((s >> 9) & 127));
  const __m128i right = _mm_srli_si128(column, 8);
  const __m128i mixed =
      _mm_add_epi16(column, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, column), across), 7));
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
}

/// Two pixels, one from each half of the registers: in each, the near and far rows' pair of texels, sixteen
/// bits a channel, left texel first, mixed by seven-bit weights up and across.
[[gnu::target("avx2"), gnu::always_inline]] inline __m128i mixedPairs(__m256i near, __m256i far, __m256i up,
                                                                      __m256i across) {
  const __m256i column =
      _mm256_add_epi16(near, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(far, near), up), 7));
  const __m256i right = _mm256_srli_si256(column, 8);
  const __m256i mixed = _mm256_add_epi16(
      column, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(right, column), across), 7));
  const __m256i packed = _mm256_packus_epi16(mixed, _mm256_setzero_si256());
  return _mm_unpacklo_epi32(_mm256_castsi256_si128(packed), _mm256_extracti128_si256(packed, 1));
}

/// The same as four calls of `bilinearInside`, two at a time in the halves of a wide register, on processors
/// that have AVX2. The four stay in a register: written one by one and read back as one, they would wait for
/// each other's stores.
[[gnu::target("avx2")]] __m128i bilinearFourWide(const Sampler& sampler, int64_t s, int64_t t, int64_t ds,
                                                 int64_t dt) {
  const auto pairOf = [](const uint32_t* a, const uint32_t* b) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
  };
  __m128i pairs[2] = {_mm_setzero_si128(), _mm_setzero_si128()};
  for (int pair = 0; pair < 2; ++pair, s += 2 * ds, t += 2 * dt) {
    const int64_t nextS = s + ds, nextT = t + dt;
    const uint32_t* a = sampler.texels + (t >> 16) * sampler.width + (s >> 16);
    const uint32_t* b = sampler.texels + (nextT >> 16) * sampler.width + (nextS >> 16);
    const __m128i nearTexels = pairOf(a, b), farTexels = pairOf(a + sampler.width, b + sampler.width);
    const __m128i both = _mm_or_si128(nearTexels, farTexels);
    if (_mm_testz_si128(both, both)) continue;
    // Lambdas would not share this function's target, so the weights are spelt out.
    const __m256i up = _mm256_set_m128i(_mm_set1_epi16(int16_t((nextT >> 9) & 127)),
                                        _mm_set1_epi16(int16_t((t >> 9) & 127)));
    const __m256i across = _mm256_set_m128i(_mm_set1_epi16(int16_t((nextS >> 9) & 127)),
                                            _mm_set1_epi16(int16_t((s >> 9) & 127)));
    pairs[pair] = mixedPairs(_mm256_cvtepu8_epi16(nearTexels), _mm256_cvtepu8_epi16(farTexels), up, across);
  }
  return _mm_unpacklo_epi64(pairs[0], pairs[1]);
}

/// The same as `bilinearFourWide` where each pixel is two texels on from the last, along a row, as a picture
/// shown texel for texel is in a frame of half the size: the four pairs lie side by side, read in two loads.
[[gnu::target("avx2")]] __m128i bilinearFourHalved(const Sampler& sampler, int64_t s, int64_t t) {
  const uint32_t* low = sampler.texels + (t >> 16) * sampler.width + (s >> 16);
  const __m256i up = _mm256_set1_epi16(int16_t((t >> 9) & 127));
  const __m256i across = _mm256_set1_epi16(int16_t((s >> 9) & 127));
  __m128i pairs[2];
  for (int half = 0; half < 2; ++half, low += 4) {
    const __m256i near = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low)));
    const __m256i far =
        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low + sampler.width)));
    pairs[half] = mixedPairs(near, far, up, across);
  }
  return _mm_unpacklo_epi64(pairs[0], pairs[1]);
}

/// Four pixels of colour, blended into `below`: texels, tinted unless `kTint` is white, or the tint itself.
template <Tint kTint, bool kMasked, Blend kBlend>
[[gnu::always_inline]] inline void blendFour(const Pipeline& pipe, __m128i source, uint32_t* below,
                                             const uint8_t* mask) {
  const __m128i zero = _mm_setzero_si128();
  __m128i low = _mm_unpacklo_epi8(source, zero), high = _mm_unpackhi_epi8(source, zero);
  if constexpr (kTint == Tint::constant) {
    const __m128i tint = _mm_unpacklo_epi8(_mm_set1_epi32(int(pipe.tint)), zero);
    low = times(low, tint);
    high = times(high, tint);
  }
  if constexpr (kMasked) {
    uint32_t bytes = 0;
    std::memcpy(&bytes, mask, sizeof bytes);
    __m128i spread = _mm_cvtsi32_si128(int(bytes));
    spread = _mm_unpacklo_epi8(spread, spread);
    spread = _mm_unpacklo_epi16(spread, spread);
    low = times(low, _mm_unpacklo_epi8(spread, zero));
    high = times(high, _mm_unpackhi_epi8(spread, zero));
  }
  auto* out = reinterpret_cast<__m128i*>(below);
  if constexpr (kBlend == Blend::replace) {
    _mm_storeu_si128(out, _mm_packus_epi16(low, high));
    return;
  }
  const __m128i all = _mm_set1_epi16(255);
  const __m128i dst = _mm_loadu_si128(out);
  const __m128i dstLow = _mm_unpacklo_epi8(dst, zero), dstHigh = _mm_unpackhi_epi8(dst, zero);
  if constexpr (kBlend == Blend::keep) {
    _mm_storeu_si128(out, _mm_packus_epi16(times(dstLow, alphas(low)), times(dstHigh, alphas(high))));
    return;
  }
  const __m128i keptLow = times(dstLow, _mm_sub_epi16(all, alphas(low)));
  const __m128i keptHigh = times(dstHigh, _mm_sub_epi16(all, alphas(high)));
  if constexpr (kBlend == Blend::erase) {
    _mm_storeu_si128(out, _mm_packus_epi16(keptLow, keptHigh));
  } else {
    // Saturating, for light added to light.
    _mm_storeu_si128(out, _mm_packus_epi16(_mm_add_epi16(low, keptLow), _mm_add_epi16(high, keptHigh)));
  }
}

template <Texels kTexels, Tint kTint, bool kInside>
[[gnu::always_inline]] inline uint32_t texelAt(const Pipeline& pipe, int64_t s, int64_t t) {
  const Sampler& sampler = pipe.sampler;
  if constexpr (kTexels == Texels::none) {
    return pipe.tint;
  } else if constexpr (kInside && kTexels == Texels::bilinear) {
    return bilinearInside(sampler, s, t);
  } else if constexpr (kInside) {
    return sampler.texels[(t >> 16) * sampler.width + (s >> 16)];
  } else {
    return sampler.template at<kTexels>(s, t);
  }
}

/// Four texels from `s` and `t` on.
template <Texels kTexels, Tint kTint, bool kInside>
[[gnu::always_inline]] inline __m128i readFour(const Pipeline& pipe, int64_t s, int64_t t, int64_t ds,
                                               int64_t dt) {
  const auto at = [&](int64_t i) {
    return int(texelAt<kTexels, kTint, kInside>(pipe, s + i * ds, t + i * dt));
  };
  return _mm_setr_epi32(at(0), at(1), at(2), at(3));
}

/// Colour pixels, tinted by at most one colour, four at a time; returns where it stopped.
template <Texels kTexels, Tint kTint, bool kMasked, Blend kBlend>
int fillFours(const Pipeline& pipe, Walk& walk, int y, int from, int to, uint32_t* row) {
  int64_t s = walk.s, t = walk.t;
  const int64_t ds = walk.ds, dt = walk.dt;
  const uint8_t* mask = kMasked ? pipe.mask + size_t(y) * size_t(pipe.maskWidth) : nullptr;
  // Texels far enough from the edge need no clamping, which bilinear reads pay for four times each.
  const int64_t extra = kTexels == Texels::bilinear ? 1 : 0;
  const int64_t lastS = (int64_t(pipe.sampler.width) - extra) << 16;
  const int64_t lastT = (int64_t(pipe.sampler.height) - extra) << 16;
  const __m128i zero = _mm_setzero_si128();
  int x = from;
  for (; x + 4 <= to; x += 4, s += 4 * ds, t += 4 * dt) {
    const int64_t endS = s + 3 * ds, endT = t + 3 * dt;
    const bool inside = std::min(s, endS) >= 0 && std::max(s, endS) < lastS && std::min(t, endT) >= 0 &&
                        std::max(t, endT) < lastT;
    __m128i sources;
    if (kTexels == Texels::bilinear && inside && pipe.wide && ds == 2 << 16 && dt == 0) {
      sources = bilinearFourHalved(pipe.sampler, s, t);
    } else if (kTexels == Texels::bilinear && inside && pipe.wide) {
      sources = bilinearFourWide(pipe.sampler, s, t, ds, dt);
    } else if (inside) {
      sources = readFour<kTexels, kTint, true>(pipe, s, t, ds, dt);
    } else {
      sources = readFour<kTexels, kTint, false>(pipe, s, t, ds, dt);
    }
    auto* out = reinterpret_cast<__m128i*>(row + x);
    if constexpr (kTexels != Texels::none && kTint == Tint::white && !kMasked && kBlend == Blend::replace) {
      _mm_storeu_si128(out, sources);
      continue;
    }
    // Transparent texels leave what lies below as it is, unless they replace it or keep nothing.
    if (kBlend != Blend::replace && kBlend != Blend::keep &&
        _mm_movemask_epi8(_mm_cmpeq_epi8(sources, zero)) == 0xffff) {
      continue;
    }
    if (kBlend == Blend::over && kTint == Tint::white && !kMasked &&
        (_mm_movemask_epi8(_mm_cmpeq_epi8(sources, _mm_set1_epi8(-1))) & 0x8888) == 0x8888) {
      _mm_storeu_si128(out, sources);
      continue;
    }
    constexpr Tint kTinted = kTexels == Texels::none ? Tint::white : kTint;
    blendFour<kTinted, kMasked, kBlend>(pipe, sources, row + x, kMasked ? mask + x : nullptr);
  }
  walk.s = s;
  walk.t = t;
  return x;
}

#endif

/// Only the alpha of what `sourceOf` gives, for stencils.
template <Texels kTexels, Tint kTint>
[[gnu::always_inline]] inline uint32_t alphaOf(const Pipeline& pipe, int64_t s, int64_t t,
                                               int64_t tintAlpha) {
  uint32_t alpha = 255;
  if constexpr (kTexels == Texels::nearest) {
    const Sampler& sampler = pipe.sampler;
    alpha = sampler.texels[Sampler::within(t >> 16, sampler.height) * sampler.width +
                           Sampler::within(s >> 16, sampler.width)] >>
            24;
  } else if constexpr (kTexels == Texels::bilinear) {
    const Sampler& sampler = pipe.sampler;
    const int64_t x = s >> 16, y = t >> 16;
    const int64_t x0 = Sampler::within(x, sampler.width), x1 = Sampler::within(x + 1, sampler.width);
    const uint32_t* low = sampler.texels + Sampler::within(y, sampler.height) * sampler.width;
    const uint32_t* high = sampler.texels + Sampler::within(y + 1, sampler.height) * sampler.width;
    const auto across = uint32_t(s >> 8) & 0xff, up = uint32_t(t >> 8) & 0xff;
    const uint32_t bottom = (low[x0] >> 24) * (256 - across) + (low[x1] >> 24) * across;
    const uint32_t top = (high[x0] >> 24) * (256 - across) + (high[x1] >> 24) * across;
    alpha = (bottom * (256 - up) + top * up + 32768) >> 16;
  }
  if constexpr (kTint == Tint::constant) alpha = times(alpha, pipe.tint >> 24);
  if constexpr (kTint == Tint::varying) {
    const int64_t channel = (tintAlpha + 32768) >> 16;
    alpha = times(alpha, uint32_t(channel < 0 ? 0 : (channel > 255 ? 255 : channel)));
  }
  return alpha;
}

/// How far a stencil's alpha is above the threshold, over its change across and up the square of four pixels
/// whose corner is `corner`, as GL's fwidth sees it; `at` is the pixel's own place in `own`, its row.
[[gnu::always_inline]] inline float rampedLevel(const uint32_t* thisRow, const uint32_t* otherRow,
                                                const uint32_t* own, size_t corner, size_t at,
                                                float threshold) {
  const auto change = [](uint32_t a, uint32_t b) { return float(a > b ? a - b : b - a); };
  const float width =
      (change(thisRow[corner + 1], thisRow[corner]) + change(otherRow[corner], thisRow[corner])) / 255;
  const float ramp = std::max(std::min(width, 1 - threshold), 1.0f / 255);
  return (float(own[at]) / 255 - threshold) / ramp;
}

/// A level from 0 to 1, beyond which it is clamped, as a grey of that alpha.
[[gnu::always_inline]] inline uint32_t levelOf(float level) {
  level = level < 0 ? 0 : (level > 1 ? 1 : level);
  return uint32_t(std::lround(level * 255)) * 0x01010101U;
}

template <Texels kTexels, Tint kTint, bool kMasked, bool kThresholded, Blend kBlend, bool kOneChannel>
void fillSpan(const Pipeline& pipe, Walk walk, const Walk& down, int y, int from, int to, void* row) {
  if constexpr (kTexels == Texels::nearest && kTint == Tint::white && !kMasked && !kThresholded &&
                !kOneChannel && kBlend == Blend::replace) {
    // A picture shown texel for texel, as backgrounds are, is a copy.
    const Sampler& sampler = pipe.sampler;
    const int64_t last = walk.s + walk.ds * (to - from - 1);
    if (walk.ds == 1 << 16 && walk.dt == 0 && walk.s >= 0 && (last >> 16) < sampler.width && walk.t >= 0 &&
        (walk.t >> 16) < sampler.height) {
      std::memcpy(static_cast<uint32_t*>(row) + from,
                  sampler.texels + (walk.t >> 16) * sampler.width + (walk.s >> 16),
                  size_t(to - from) * sizeof(uint32_t));
      return;
    }
    // Each texel twice, as a frame of half the window's size is shown.
    if (walk.ds == 1 << 15 && walk.dt == 0 && walk.s >= 0 && (last >> 16) < sampler.width && walk.t >= 0 &&
        (walk.t >> 16) < sampler.height) {
      const uint32_t* texels = sampler.texels + (walk.t >> 16) * sampler.width;
      uint32_t* out = static_cast<uint32_t*>(row);
      int64_t s = walk.s;
      int x = from;
      // From a pixel that starts its texel's pair on.
      for (; x < to && (s & 0x8000) != 0; ++x, s += 1 << 15) out[x] = texels[s >> 16];
#if defined(__x86_64__)
      for (; x + 4 <= to; x += 4, s += 2 << 16) {
        const __m128i two = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + (s >> 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_unpacklo_epi32(two, two));
      }
#endif
      for (; x < to; ++x, s += 1 << 15) out[x] = texels[s >> 16];
      return;
    }
  }
#if defined(__x86_64__)
  if constexpr (!kThresholded && !kOneChannel && kTint != Tint::varying) {
    from = fillFours<kTexels, kTint, kMasked, kBlend>(pipe, walk, y, from, to, static_cast<uint32_t*>(row));
  }
#endif
  // How fast alpha changes, as GL's fwidth sees it: across and up each square of four pixels, from its
  // corner. Both rows of the squares are read once into `alphas`, from the first square's corner on.
  const bool ramps = kThresholded && pipe.threshold != 0;
  const int start = from & ~1;
  thread_local std::vector<uint32_t> alphas;
  uint32_t* thisRow = nullptr;
  uint32_t* otherRow = nullptr;
  if (ramps) {
    const auto count = size_t(to - start) + 1;
    if (alphas.size() < 2 * count) alphas.resize(2 * count);
    thisRow = alphas.data();
    otherRow = alphas.data() + count;
    const int64_t back = from - start, side = (y & 1) ? -1 : 1;
    const auto read = [&](uint32_t* into, int64_t s, int64_t t, int64_t a) {
      if constexpr (kTexels != Texels::none && kTint == Tint::white) {
        // A shape laid texel for texel over its canvas, as a painting's is: a row of its alphas, which
        // bilinear reading leaves as they are when it reads each texel at its centre.
        const Sampler& sampler = pipe.sampler;
        const bool centred = kTexels == Texels::nearest || ((s | t) & 0xff00) == 0;
        if (walk.ds == 1 << 16 && walk.dt == 0 && centred && s >= 0 && t >= 0 && (t >> 16) < sampler.height &&
            (s >> 16) + int64_t(count) <= sampler.width) {
          const uint32_t* texels = sampler.texels + (t >> 16) * sampler.width + (s >> 16);
          for (size_t i = 0; i < count; ++i) into[i] = texels[i] >> 24;
          return;
        }
      }
      for (size_t i = 0; i < count; ++i, s += walk.ds, t += walk.dt, a += walk.dcolor[3]) {
        into[i] = alphaOf<kTexels, kTint>(pipe, s, t, a);
      }
    };
    const int64_t s = walk.s - back * walk.ds, t = walk.t - back * walk.dt;
    const int64_t a = walk.color[3] - back * walk.dcolor[3];
    read(thisRow, s, t, a);
    read(otherRow, s + side * down.ds, t + side * down.dt, a + side * down.dcolor[3]);
    // From here on `thisRow` is the lower row of the squares and `otherRow` the upper one.
    if (y & 1) std::swap(thisRow, otherRow);
  }
  int x = from;
#if defined(__x86_64__)
  if constexpr (kThresholded && !kOneChannel) {
    if (ramps) {
      // Two squares at a time, with the arithmetic of the loop below: a shape's edge is cut again each time
      // a canvas is painted on. The ramps read alpha from the rows, so `walk` may stay behind.
      const uint32_t* own = (y & 1) ? otherRow : thisRow;
      if (x < to && (x & 1) != 0) {
        const size_t corner = size_t((x & ~1) - start);
        uint32_t source =
            levelOf(rampedLevel(thisRow, otherRow, own, corner, size_t(x - start), pipe.threshold));
        if constexpr (kMasked)
          source = scaled(source, pipe.mask[size_t(y) * size_t(pipe.maskWidth) + size_t(x)]);
        auto* below = static_cast<uint32_t*>(row) + x;
        *below = blended<kBlend>(source, *below);
        ++x;
      }
      const __m128 threshold = _mm_set1_ps(pipe.threshold), most = _mm_set1_ps(1 - pipe.threshold);
      const __m128 full = _mm_set1_ps(255), least = _mm_set1_ps(1.0f / 255), one = _mm_set1_ps(1);
      const __m128 half = _mm_set1_ps(0.5f), none = _mm_setzero_ps();
      const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
      const auto loaded = [](const uint32_t* from) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      };
      // Each square's corner, and the pixel right of it, for both of its pixels in the row.
      const auto corners = [](__m128i words) { return _mm_cvtepi32_ps(_mm_shuffle_epi32(words, 0xa0)); };
      const auto rights = [](__m128i words) { return _mm_cvtepi32_ps(_mm_shuffle_epi32(words, 0xf5)); };
      for (; x + 4 <= to; x += 4) {
        const size_t first = size_t(x - start);
        const __m128i lower = loaded(thisRow + first), upper = loaded(otherRow + first);
        const __m128 corner = corners(lower);
        const __m128 across = _mm_and_ps(_mm_sub_ps(rights(lower), corner), magnitude);
        const __m128 up = _mm_and_ps(_mm_sub_ps(corners(upper), corner), magnitude);
        const __m128 ramp = _mm_max_ps(_mm_min_ps(_mm_div_ps(_mm_add_ps(across, up), full), most), least);
        const __m128 alpha = _mm_div_ps(_mm_cvtepi32_ps(loaded(own + first)), full);
        const __m128 level = _mm_div_ps(_mm_sub_ps(alpha, threshold), ramp);
        const __m128 scaledLevel = _mm_mul_ps(_mm_min_ps(_mm_max_ps(level, none), one), full);
        // Half away from zero, as lround rounds.
        __m128i rounded = _mm_cvttps_epi32(scaledLevel);
        const __m128 rest = _mm_sub_ps(scaledLevel, _mm_cvtepi32_ps(rounded));
        rounded = _mm_sub_epi32(rounded, _mm_castps_si128(_mm_cmpge_ps(rest, half)));
        rounded = _mm_or_si128(rounded, _mm_slli_epi32(rounded, 8));
        rounded = _mm_or_si128(rounded, _mm_slli_epi32(rounded, 16));
        const uint8_t* mask = kMasked ? pipe.mask + size_t(y) * size_t(pipe.maskWidth) + size_t(x) : nullptr;
        blendFour<Tint::white, kMasked, kBlend>(pipe, rounded, static_cast<uint32_t*>(row) + x, mask);
      }
    }
  }
#endif
  for (; x < to; ++x, walk.step()) {
    uint32_t source = 0;
    if constexpr (kThresholded) {
      float level = 0;
      if (ramps) {
        const uint32_t* own = (y & 1) ? otherRow : thisRow;
        level =
            rampedLevel(thisRow, otherRow, own, size_t((x & ~1) - start), size_t(x - start), pipe.threshold);
      } else {
        level = float(alphaOf<kTexels, kTint>(pipe, walk.s, walk.t, walk.color[3])) / 255;
      }
      source = levelOf(level);
    } else {
      source = sourceOf<kTexels, kTint>(pipe, walk.s, walk.t, walk.color);
    }
    if constexpr (kMasked) source = scaled(source, pipe.mask[size_t(y) * size_t(pipe.maskWidth) + size_t(x)]);
    if constexpr (kOneChannel) {
      auto* below = static_cast<uint8_t*>(row) + x;
      *below = blendedChannel<kBlend>(source, *below);
    } else {
      auto* below = static_cast<uint32_t*>(row) + x;
      *below = blended<kBlend>(source, *below);
    }
  }
}

using SpanFunction = void (*)(const Pipeline&, Walk, const Walk&, int, int, int, void*);

template <Texels kTexels, Tint kTint, bool kMasked, bool kThresholded, Blend kBlend>
SpanFunction spanFor(bool oneChannel) {
  return oneChannel ? &fillSpan<kTexels, kTint, kMasked, kThresholded, kBlend, true>
                    : &fillSpan<kTexels, kTint, kMasked, kThresholded, kBlend, false>;
}

template <Texels kTexels, Tint kTint, bool kMasked, bool kThresholded>
SpanFunction spanFor(Blend blend, bool oneChannel) {
  switch (blend) {
    case Blend::replace: return spanFor<kTexels, kTint, kMasked, kThresholded, Blend::replace>(oneChannel);
    case Blend::over: return spanFor<kTexels, kTint, kMasked, kThresholded, Blend::over>(oneChannel);
    case Blend::erase: return spanFor<kTexels, kTint, kMasked, kThresholded, Blend::erase>(oneChannel);
    case Blend::keep: break;
  }
  return spanFor<kTexels, kTint, kMasked, kThresholded, Blend::keep>(oneChannel);
}

template <Texels kTexels, Tint kTint>
SpanFunction spanFor(bool masked, bool thresholded, Blend blend, bool oneChannel) {
  if (masked) {
    return thresholded ? spanFor<kTexels, kTint, true, true>(blend, oneChannel)
                       : spanFor<kTexels, kTint, true, false>(blend, oneChannel);
  }
  return thresholded ? spanFor<kTexels, kTint, false, true>(blend, oneChannel)
                     : spanFor<kTexels, kTint, false, false>(blend, oneChannel);
}

template <Texels kTexels>
SpanFunction spanFor(Tint tint, bool masked, bool thresholded, Blend blend, bool oneChannel) {
  switch (tint) {
    case Tint::white: return spanFor<kTexels, Tint::white>(masked, thresholded, blend, oneChannel);
    case Tint::constant: return spanFor<kTexels, Tint::constant>(masked, thresholded, blend, oneChannel);
    case Tint::varying: break;
  }
  return spanFor<kTexels, Tint::varying>(masked, thresholded, blend, oneChannel);
}

SpanFunction spanFor(Texels texels, Tint tint, bool masked, bool thresholded, Blend blend, bool oneChannel) {
  switch (texels) {
    case Texels::none: return spanFor<Texels::none>(tint, masked, thresholded, blend, oneChannel);
    case Texels::nearest: return spanFor<Texels::nearest>(tint, masked, thresholded, blend, oneChannel);
    case Texels::bilinear: break;
  }
  return spanFor<Texels::bilinear>(tint, masked, thresholded, blend, oneChannel);
}

/// The span functions of one draw call, for each kind of triangle in it.
struct Spans {
  SpanFunction white = nullptr, constant = nullptr, varying = nullptr;
  /// Of a bilinear picture, the same reading its texels one by one, for rows that read `Surface::half`.
  const Spans* texelForTexel = nullptr;

  SpanFunction of(bool untinted, bool even) const { return untinted ? white : (even ? constant : varying); }
};

/// The rows one thread draws: stripes of eight, every `count`th from `band` on. A draw call rarely covers its
/// target evenly, and halves of it left one thread waiting for the other for most of a frame.
struct Stripes {
  static constexpr int kShift = 3;
  int band = 0, count = 1;

  /// The first of these rows at or after `row`.
  int first(int row) const {
    const int stripe = row >> kShift;
    const int ahead = ((band - stripe) % count + count) % count;
    return ahead == 0 ? row : (stripe + ahead) << kShift;
  }
  int next(int row) const {
    ++row;
    return (row & ((1 << kShift) - 1)) != 0 ? row : row + ((count - 1) << kShift);
  }
};

constexpr Color kOpaqueWhite{255, 255, 255, 255};

#if defined(__x86_64__)
const bool kWide = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#else
const bool kWide = false;
#endif

/// Corners in 8 bits of a pixel, which is what GL's rasterisers keep too; whole numbers make shared edges
/// exact.
constexpr double kSubpixels = 256;
/// Far enough outside any frame buffer, and small enough that products of corners fit in 64 bits.
constexpr double kFarthest = 1 << 20;

int64_t floorDivided(int64_t numerator, int64_t denominator) {
  int64_t quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
  return quotient;
}

struct Edge {
  int64_t perX = 0;    ///< Change of the edge function to the next pixel.
  int64_t offset = 0;  ///< At x = 0 of the row being drawn, less what a pixel on the edge needs.
  int64_t dx = 0, dy = 0, fromX = 0, fromY = 0;
  bool includesTies = false;

  Edge(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
      : perX(-(y1 - y0) * int64_t(kSubpixels)),
        dx(x1 - x0),
        dy(y1 - y0),
        fromX(x0),
        fromY(y0),
        includesTies(dy < 0 || (dy == 0 && dx > 0)) {}

  /// Narrows [from, to) to the pixels of row `y` that lie on the inner side.
  void narrow(int y, int& from, int& to) const {
    const int64_t centreY = int64_t(y) * int64_t(kSubpixels) + int64_t(kSubpixels) / 2;
    const int64_t atZero = dx * (centreY - fromY) - dy * (int64_t(kSubpixels) / 2 - fromX);
    // Inside is where atZero + perX * x is at least `needed`.
    const int64_t needed = (includesTies ? 0 : 1) - atZero;
    if (perX > 0) {
      from = int(std::clamp<int64_t>(-floorDivided(-needed, perX), from, to));
    } else if (perX < 0) {
      to = int(std::clamp<int64_t>(floorDivided(-needed, -perX) + 1, from, to));
    } else if (needed > 0) {
      to = from;
    }
  }
};

/// Of the texture coordinates across the window: how many texels a pixel steps, as GL picks a level.
size_t levelFor(const Surface& picture, const Varying& varying) {
  const double width = picture.size().width, height = picture.size().height;
  const double acrossX = std::hypot(varying.s.perX * width, varying.t.perX * height);
  const double acrossY = std::hypot(varying.s.perY * width, varying.t.perY * height);
  const double lambda = std::log2(std::max(acrossX, acrossY));
  if (!(lambda > 0.5)) return 0;
  return std::min(size_t(std::ceil(lambda + 0.5) - 1), picture.levels() - 1);
}

/// Only within `parts`, which do not overlap; the triangle is set up once for all of them.
void drawTriangle(const Draw& draw, const std::array<const Point*, 3>& corners, std::span<const Box> parts,
                  const Stripes& stripes, const Spans& spans) {
  std::array<double, 3> x{}, y{};
  std::array<int64_t, 3> fx{}, fy{};
  const auto& [scaleX, scaleY, offsetX, offsetY] = draw.projection;
  const Box& view = draw.viewport;
  for (size_t i = 0; i < 3; ++i) {
    const double clipX = double(corners[i]->x) * scaleX + offsetX;
    const double clipY = double(corners[i]->y) * scaleY + offsetY;
    if (!std::isfinite(clipX) || !std::isfinite(clipY)) return;
    x[i] = std::clamp(view.x0 + (clipX + 1) / 2 * (view.x1 - view.x0), -kFarthest, kFarthest);
    y[i] = std::clamp(view.y0 + (clipY + 1) / 2 * (view.y1 - view.y0), -kFarthest, kFarthest);
    fx[i] = std::llround(x[i] * kSubpixels);
    fy[i] = std::llround(y[i] * kSubpixels);
  }
  // Out of this band, or these boxes, before any more is worked out.
  const double lowest = std::floor(*std::ranges::min_element(y)),
               highest = std::ceil(*std::ranges::max_element(y));
  const double leftmost = std::floor(*std::ranges::min_element(x)),
               rightmost = std::ceil(*std::ranges::max_element(x));
  const auto within = [&](const Box& bounds) {
    const int top = stripes.first(int(std::max<double>(bounds.y0, lowest)));
    const int bottom = int(std::min<double>(bounds.y1, highest + 1));
    const int left = int(std::max<double>(bounds.x0, leftmost));
    const int right = int(std::min<double>(bounds.x1, rightmost + 1));
    return Box{left, top, right, bottom};
  };
  const auto empty = [](const Box& box) { return box.x0 >= box.x1 || box.y0 >= box.y1; };
  if (std::ranges::all_of(parts, [&](const Box& part) { return empty(within(part)); })) return;
  const int64_t area = (fx[1] - fx[0]) * (fy[2] - fy[0]) - (fy[1] - fy[0]) * (fx[2] - fx[0]);
  if (area == 0) return;
  std::array<size_t, 3> order{0, 1, 2};
  if (area < 0) std::swap(order[1], order[2]);
  const auto [a, b, c] = order;
  const std::array edges{Edge(fx[a], fy[a], fx[b], fy[b]), Edge(fx[b], fy[b], fx[c], fy[c]),
                         Edge(fx[c], fy[c], fx[a], fy[a])};

  // Each value as a plane over the window, through the three corners.
  const double e1x = x[1] - x[0], e1y = y[1] - y[0], e2x = x[2] - x[0], e2y = y[2] - y[0];
  const double det = e1x * e2y - e2x * e1y;
  if (det == 0) return;
  const auto planeOf = [&](double v0, double v1, double v2, double scale) {
    const double d1 = (v1 - v0) * scale, d2 = (v2 - v0) * scale;
    Gradient plane;
    plane.perX = (d1 * e2y - d2 * e1y) / det;
    plane.perY = (d2 * e1x - d1 * e2x) / det;
    plane.atOrigin = v0 * scale - plane.perX * x[0] - plane.perY * y[0];
    return plane;
  };

  Pipeline pipe;
  pipe.wide = kWide;
  Varying varying;
  if (draw.picture) {
    if (draw.picture->size().width <= 0 || draw.picture->size().height <= 0) return;
    size_t level = 0;
    if (draw.sampling == Sampling::mipmapped) {
      varying.s = planeOf(corners[0]->u, corners[1]->u, corners[2]->u, 1);
      varying.t = planeOf(corners[0]->v, corners[1]->v, corners[2]->v, 1);
      level = levelFor(*draw.picture, varying);
    }
    const Image& image = draw.picture->level(level);
    pipe.sampler = {reinterpret_cast<const uint32_t*>(image.pixels().data()), image.width(), image.height()};
    // Bilinear reads are centred on texels, nearest ones are not.
    const double shift = draw.sampling == Sampling::nearest ? 0 : 0.5;
    varying.s = planeOf(corners[0]->u, corners[1]->u, corners[2]->u, image.width());
    varying.t = planeOf(corners[0]->v, corners[1]->v, corners[2]->v, image.height());
    varying.s.atOrigin -= shift;
    varying.t.atOrigin -= shift;
  }
  const Color tint = corners[0]->color;
  const bool untinted = spans.white && tint == kOpaqueWhite;
  const bool even = tint == corners[1]->color && tint == corners[2]->color;
  const SpanFunction span = spans.of(untinted, even);
  const Color blueFirst{tint.b, tint.g, tint.r, tint.a};
  std::memcpy(&pipe.tint, &blueFirst, sizeof pipe.tint);
  if (!even) {
    for (size_t i = 0; i < 4; ++i) {
      const auto channel = [&](size_t corner) {
        const Color& color = corners[corner]->color;
        const std::array<uint8_t, 4> channels{color.b, color.g, color.r, color.a};
        return double(channels[i]);
      };
      varying.color[i] = planeOf(channel(0), channel(1), channel(2), 1);
    }
  }
  if (draw.mask) {
    pipe.mask = draw.mask->channel();
    pipe.maskWidth = draw.mask->size().width;
  }
  pipe.threshold = draw.threshold.value_or(0);

  Surface& target = *draw.target;
  const size_t width = size_t(target.size().width);
  Walk down;
  down.ds = std::llround(varying.s.perY * 65536);
  down.dt = std::llround(varying.t.perY * 65536);
  for (size_t i = 0; i < 4; ++i) down.dcolor[i] = std::llround(varying.color[i].perY * 65536);
  Walk walk;
  walk.ds = varying.s.stepX();
  walk.dt = varying.t.stepX();
  for (size_t i = 0; i < 4; ++i) walk.dcolor[i] = varying.color[i].stepX();

  // Two texels to a pixel each way: a row that starts midway between a pair of pairs reads, at every pixel,
  // what the picture's half holds at one texel.
  const bool halved =
      spans.texelForTexel && walk.ds == 2 << 16 && walk.dt == 0 && down.ds == 0 && down.dt == 2 << 16;
  const Image* half = halved ? draw.picture->half() : nullptr;
  if (halved && !half) draw.picture->wantHalf();
  Pipeline halfPipe = pipe;
  Walk halfDown = down;
  SpanFunction halfSpan = nullptr;
  if (half) {
    halfPipe.sampler = {reinterpret_cast<const uint32_t*>(half->pixels().data()), half->width(),
                        half->height()};
    halfDown.ds = 0;
    halfDown.dt = 1 << 16;
    halfSpan = spans.texelForTexel->of(untinted, even);
  }
  // Rounding leaves a row a few 65536ths of a texel off the middle, which changes a weight of 64 in 128 by
  // one at most: at most two levels of a channel, where neighbouring texels are far apart.
  const auto midway = [](int64_t at) { return std::abs((at & 0x1ffff) - 0x8000) < 0x200; };

  for (const Box& part : parts) {
    const Box box = within(part);
    if (empty(box)) continue;
    const auto [left, top, right, bottom] = box;
    for (int row = top; row < bottom; row = stripes.next(row)) {
      int from = left, to = right;
      for (const Edge& edge : edges) edge.narrow(row, from, to);
      if (from >= to) continue;
      const double centreX = from + 0.5, centreY = row + 0.5;
      walk.s = varying.s.at(centreX, centreY);
      walk.t = varying.t.at(centreX, centreY);
      if (!even) {
        for (size_t i = 0; i < 4; ++i) walk.color[i] = varying.color[i].at(centreX, centreY);
      }
      void* pixels = target.oneChannel() ? static_cast<void*>(target.channel() + size_t(row) * width)
                                         : static_cast<void*>(target.colors() + size_t(row) * width);
      if (half && midway(walk.s) && midway(walk.t)) {
        Walk texels = walk;
        texels.s = (walk.s >> 17 << 16) + (1 << 15);
        texels.t = (walk.t >> 17 << 16) + (1 << 15);
        texels.ds = 1 << 16;
        texels.dt = 0;
        halfSpan(halfPipe, texels, halfDown, row, from, to, pixels);
        continue;
      }
      span(pipe, walk, down, row, from, to, pixels);
    }
  }
}

}  // namespace

Surface::Surface(PixelSize size, bool oneChannel) : size_(size), oneChannel_(oneChannel) {
  if (oneChannel) {
    channel_.resize(size_t(size.width) * size_t(size.height));
  } else {
    levels_.emplace_back(size);
  }
}

Surface::Surface(std::vector<Image> levels)
    : size_(levels.front().size()), oneChannel_(false), levels_(std::move(levels)) {}

void Surface::makeMipmaps() {
  if (oneChannel_ || levels_.size() > 1) return;
  std::ranges::move(levels_.front().levelsBelow(), std::back_inserter(levels_));
}

void swapRedAndBlue(const Color* from, Color* to, size_t count) {
  // As words, which the compiler turns into vector code: a large picture costs a millisecond, not ten.
  for (size_t i = 0; i < count; ++i) {
    uint32_t word = 0;
    std::memcpy(&word, from + i, sizeof word);
    word = (word & 0xff00ff00U) | ((word >> 16) & 0xffU) | ((word & 0xffU) << 16);
    std::memcpy(static_cast<void*>(to + i), &word, sizeof word);
  }
}

namespace {

/// Roughly how many pixels a triangle covers, from its corners in the window.
int64_t triangleArea(const Draw& draw, std::span<const Point> corners) {
  const auto& [scaleX, scaleY, offsetX, offsetY] = draw.projection;
  const double width = (draw.viewport.x1 - draw.viewport.x0) / 2.0,
               height = (draw.viewport.y1 - draw.viewport.y0) / 2.0;
  std::array<double, 3> x{}, y{};
  for (size_t i = 0; i < 3; ++i) {
    x[i] = (double(corners[i].x) * scaleX) * width;
    y[i] = (double(corners[i].y) * scaleY) * height;
  }
  return int64_t(std::abs((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0])) / 2);
}

constexpr int kMostBands = 4;

/// Threads that draw bands of rows beside the one that asks, as many as there are processors to run them,
/// up to four: more would wait on each other at every draw call.
class Bands {
 public:
  static Bands& shared() {
    static Bands bands;
    return bands;
  }

  int count() const { return int(threads_.size()) + 1; }

  /// Calls `work(band)` for each band, the calling thread taking the first, and returns once all are done.
  void run(const std::function<void(int)>& work) {
    work_ = &work;
    pending_.store(int(threads_.size()), std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_release);
    {
      // Under the lock, so that a thread about to sleep sees the new generation or is woken.
      const std::lock_guard lock(mutex_);
    }
    wake_.notify_all();
    work(0);
    if (!spinUntil([&] { return pending_.load(std::memory_order_acquire) == 0; })) {
      std::unique_lock lock(mutex_);
      done_.wait(lock, [&] { return pending_.load(std::memory_order_acquire) == 0; });
    }
  }

  ~Bands() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  Bands(const Bands&) = delete;
  Bands& operator=(const Bands&) = delete;

 private:
  Bands() {
    const int starter = getpriority(PRIO_PROCESS, 0);
    for (int band = 1; band < std::min(processorsAllowed(), kMostBands); ++band) {
      threads_.emplace_back([this, band, starter] {
        // A little below the thread that starts them, which then keeps its processor for its own work.
        setpriority(PRIO_PROCESS, id_t(gettid()), starter + kBelowTheGame);
        serve(band);
      });
    }
  }

  /// Draw calls come tens of microseconds apart, which is less than a thread takes to wake: between them the
  /// threads wait awake, for a while.
  template <typename Done>
  static bool spinUntil(const Done& done) {
    for (int i = 0; i < 1000; ++i) {
      if (done()) return true;
#if defined(__x86_64__)
      _mm_pause();
#endif
    }
    return done();
  }

  void serve(int band) {
    uint64_t seen = 0;
    while (true) {
      const auto fresh = [&] { return generation_.load(std::memory_order_acquire) != seen; };
      if (!spinUntil(fresh)) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || fresh(); });
        if (stopping_) return;
      }
      seen = generation_.load(std::memory_order_acquire);
      (*work_)(band);
      if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        const std::lock_guard lock(mutex_);
        done_.notify_one();
      }
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* work_ = nullptr;
  std::atomic<uint64_t> generation_ = 0;
  std::atomic<int> pending_ = 0;
  bool stopping_ = false;
};

/// Below this many pixels in a draw call, waking the other threads costs more than they save.
constexpr int64_t kPixelsWorthSharing = 4096;

/// Calls `work(band, count)` for each of `count` bands, in threads of their own when the pixels are many.
void inBands(int64_t pixels, const std::function<void(int, int)>& work) {
  Bands& bands = Bands::shared();
  // Each band has at least that many pixels, so that small draw calls leave most threads waiting.
  const auto count = int(std::clamp<int64_t>(pixels / kPixelsWorthSharing, 1, bands.count()));
  if (count == 1) {
    work(0, 1);
    return;
  }
  bands.run([&](int band) {
    if (band < count) work(band, count);
  });
}

}  // namespace

bool Surface::halves() const {
  return !oneChannel_ && size_.width % 2 == 0 && size_.height % 2 == 0 &&
         int64_t(size_.width) * size_.height >= kHalvedFrom;
}

void Surface::makeHalfIfWanted() const {
  if (!halfWanted_.exchange(false, std::memory_order_relaxed) || half_ || !halves()) return;
  Image half(PixelSize{size_.width / 2, size_.height / 2});
  const Sampler sampler{reinterpret_cast<const uint32_t*>(levels_.front().pixels().data()), size_.width,
                        size_.height};
  auto* out = reinterpret_cast<uint32_t*>(half.pixels().data());
  const auto rows = [&](int band, int count) {
    for (int y = half.height() * band / count; y < half.height() * (band + 1) / count; ++y) {
      // Midway between each pair of pairs, as a bilinear draw at two texels to a pixel reads them.
      const int64_t t = (int64_t(2 * y) << 16) + (1 << 15);
      uint32_t* row = out + size_t(y) * size_t(half.width());
      int x = 0;
#if defined(__x86_64__)
      if (kWide) {
        for (; x + 4 <= half.width(); x += 4) {
          const __m128i four = bilinearFourHalved(sampler, (int64_t(2 * x) << 16) + (1 << 15), t);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
        }
      }
      for (; x < half.width(); ++x) row[x] = bilinearInside(sampler, (int64_t(2 * x) << 16) + (1 << 15), t);
#else
      for (; x < half.width(); ++x) {
        row[x] = sampler.at<Texels::bilinear>((int64_t(2 * x) << 16) + (1 << 15), t);
      }
#endif
    }
  };
  inBands(int64_t(half.width()) * half.height(), rows);
  half_ = std::move(half);
}

// Elsewhere only the pixel-by-pixel loops are built, which are no faster than the driver's.
#if defined(__x86_64__)
bool outrunsDriver() { return processorsAllowed() <= kMostBands; }
#else
bool outrunsDriver() { return false; }
#endif

void clear(Surface& target, Color premultiplied) {
  target.touch();
  const PixelSize size = target.size();
  const auto width = size_t(size.width);
  const auto rows = [&](int band, int count) {
    const size_t start = size_t(size.height * band / count) * width,
                 end = size_t(size.height * (band + 1) / count) * width;
    if (target.oneChannel()) {
      std::fill(target.channel() + start, target.channel() + end, premultiplied.r);
    } else {
      std::fill(target.colors() + start, target.colors() + end,
                Color{premultiplied.b, premultiplied.g, premultiplied.r, premultiplied.a});
    }
  };
  inBands(int64_t(size.width) * size.height, rows);
}

void draw(const Draw& draw, std::span<const Point> points) {
  if (!draw.target) return;
  Surface& target = *draw.target;
  target.touch();
  const Box bounds{std::max({draw.viewport.x0, draw.scissor.x0, 0}),
                   std::max({draw.viewport.y0, draw.scissor.y0, 0}),
                   std::min({draw.viewport.x1, draw.scissor.x1, target.size().width}),
                   std::min({draw.viewport.y1, draw.scissor.y1, target.size().height})};
  if (bounds.x0 >= bounds.x1 || bounds.y0 >= bounds.y1) return;
  std::vector<Box> inside;
  for (const Box& part : draw.within) {
    const Box kept{std::max(bounds.x0, part.x0), std::max(bounds.y0, part.y0), std::min(bounds.x1, part.x1),
                   std::min(bounds.y1, part.y1)};
    if (kept.x0 < kept.x1 && kept.y0 < kept.y1) inside.push_back(kept);
  }
  if (!draw.within.empty() && inside.empty()) return;
  const std::span<const Box> parts = draw.within.empty() ? std::span(&bounds, 1) : std::span(inside);
  Texels texels = Texels::none;
  if (draw.picture) texels = draw.sampling == Sampling::nearest ? Texels::nearest : Texels::bilinear;
  const auto spansOf = [&](Texels kind) {
    const auto spanOf = [&](Tint tint) {
      return spanFor(kind, tint, draw.mask != nullptr, draw.threshold.has_value(), draw.blend,
                     target.oneChannel());
    };
    // The white of an untinted picture needs no multiplying.
    return Spans{.white = draw.picture ? spanOf(Tint::white) : nullptr,
                 .constant = spanOf(Tint::constant),
                 .varying = spanOf(Tint::varying)};
  };
  Spans spans = spansOf(texels);
  Spans texelForTexel;
  if (draw.picture && draw.sampling == Sampling::bilinear && draw.picture->halves()) {
    texelForTexel = spansOf(Texels::nearest);
    spans.texelForTexel = &texelForTexel;
  }
  const auto drawAll = [&](int band, int count) {
    const Stripes stripes{.band = band, .count = count};
    for (size_t i = 0; i + 3 <= points.size(); i += 3) {
      drawTriangle(draw, {&points[i], &points[i + 1], &points[i + 2]}, parts, stripes, spans);
    }
  };

  // Rows are shared out in bands, each drawn by one thread from the same arithmetic, so that the pixels come
  // out the same however many there are.
  int64_t pixels = 0;
  for (size_t i = 0; i + 3 <= points.size() && pixels < kPixelsWorthSharing * Bands::shared().count();
       i += 3) {
    pixels += triangleArea(draw, points.subspan(i, 3));
  }
  inBands(pixels, drawAll);
  if (spans.texelForTexel) draw.picture->makeHalfIfWanted();
}

}  // namespace engine::raster
