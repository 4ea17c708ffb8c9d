#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

using Seconds = double;

/// The length of one tick of the game's clock.
inline constexpr Seconds kTick = 1.0 / 60;

constexpr double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

/// A point or an offset in design pixels, y upward.
struct Vec2 {
  double x = 0;
  double y = 0;

  double length() const { return std::sqrt(x * x + y * y); }
  /// The direction in degrees, growing counter-clockwise from the x axis, in (-180, 180].
  double angle() const { return toDegrees(std::atan2(y, x)); }
  /// The same direction with length 1; zero stays zero.
  Vec2 normalized() const { return x == 0 && y == 0 ? *this : *this / length(); }

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) { return from + (to - from) * t; }
inline double distance(Vec2 a, Vec2 b) { return (a - b).length(); }

constexpr Vec2 cubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, double t) {
  const double u = 1 - t;
  return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

struct Size {
  double width = 0;
  double height = 0;

  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle from its lower-left corner. Its edges count as inside.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
  static constexpr Rect around(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }

  constexpr double right() const { return x + width; }
  constexpr double top() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Size size() const { return {width, height}; }

  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  /// The nearest point inside.
  constexpr Vec2 clamp(Vec2 p) const {
    return {p.x < x ? x : (p.x > right() ? right() : p.x), p.y < y ? y : (p.y > top() ? top() : p.y)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Affine scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
  /// Clockwise, like every rotation in the game.
  static Affine rotation(double degrees) {
    const double cos = std::cos(toRadians(degrees)), sin = std::sin(toRadians(degrees));
    return {cos, -sin, sin, cos, 0, 0};
  }

  constexpr Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  constexpr double determinant() const { return a * d - b * c; }
  /// The inverse of a collapsed transform sends every point far away, so that nothing is hit.
  Affine inverse() const;
  /// The upright box round a transformed rectangle.
  Rect bounds(const Rect& rect) const;
};

/// Straight (not premultiplied) RGBA, 0 to 255.
struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color hex(std::uint32_t rgb) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
  }
  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

Color lerp(Color from, Color to, double t);

}  // namespace engine
