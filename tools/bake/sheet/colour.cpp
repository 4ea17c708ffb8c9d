/*
 * Converts colours between hex text and channels from 0 to 1, and derives the tones of a palette
 * colour. around() makes the light and line tones from a base, and tone() blends the remaining
 * ones from those three.
 */
#include "bake/sheet/colour.h"

#include <fmt/format.h>

#include <cmath>

namespace bake {

namespace {

constexpr Rgb kWhite{1, 1, 1};

Rgb mix(const Rgb& a, const Rgb& b, double share) {
  return {std::lerp(a[0], b[0], share), std::lerp(a[1], b[1], share), std::lerp(a[2], b[2], share)};
}

}  // namespace

std::optional<Rgb> parseHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
  if (text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) return std::nullopt;
  // One digit per channel in the short form, two in the long. An 8 becomes 8/15 and an 88 becomes
  // 136/255, which are equal.
  const std::size_t digits = text.size() / 3;
  Rgb rgb;
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    rgb[i] =
        std::stoi(std::string(text.substr(1 + i * digits, digits)), nullptr, 16) / (digits == 1 ? 15. : 255.);
  }
  return rgb;
}

std::string toHex(const Rgb& rgb) {
  // Channels must lie within 0 to 1, or a byte would not fit two digits.
  const auto byte = [&](std::size_t i) { return std::lround(rgb[i] * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(0), byte(1), byte(2));
}

Colour Colour::around(const Rgb& base) {
  // Weak channels darken most, so the outline gains saturation instead of turning grey.
  Rgb line = base;
  // A channel of 1 becomes 0.8, a fall of a fifth, while 0.2 becomes 0.12, a fall of two fifths.
  for (double& channel : line) channel *= 0.55 + 0.25 * channel;
  return {.light = mix(base, kWhite, 0.48), .base = base, .line = line};
}

std::optional<Rgb> Colour::tone(std::string_view name) const {
  if (name == "pale") return mix(light, kWhite, 0.5);
  if (name == "light") return light;
  if (name == "soft") return mix(light, base, 0.45);
  if (name == "base") return base;
  if (name == "shade") return mix(base, line, 0.45);
  if (name == "line") return line;
  return std::nullopt;
}

}  // namespace bake
