#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// Red, green and blue from 0 to 1.
using Rgb = std::array<double, 3>;

/// Reads "#f80" or "#ff8800".
std::optional<Rgb> parseHex(std::string_view text);
std::string toHex(const Rgb& rgb);

/// A colour of the palette: the three tones from which all its others follow.
struct Colour {
  Rgb light, base, line;

  /// With a light tone and an outline that suit the base.
  static Colour around(const Rgb& base);
  /// From lightest to darkest: pale, light, soft, base, shade, line. Nothing for another name.
  std::optional<Rgb> tone(std::string_view name) const;
};

}  // namespace bake
