/*
 * Follows the commands of an SVG path with a pen and collects the points it passes. read() takes
 * the commands one by one and follow() carries them out, eating numbers from the front of data_.
 * Curves and arcs become functions of t from 0 to 1, which trace() samples. The pen is the last
 * point collected, so a command must read its relative points before it adds any.
 */
#include "bake/shape/svg_path.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <stdexcept>

namespace bake {
namespace {

using engine::Vec2;

class PathReader {
 public:
  PathReader(std::string_view data, double spacing) : data_(data), spacing_(spacing) {}

  Polyline read() {
    char command = 0;
    while (skipBlanks(), !data_.empty()) {
      if (std::isalpha(static_cast<unsigned char>(data_[0]))) {
        command = data_[0];
        data_.remove_prefix(1);
      }
      // A command stays in force while numbers follow it: "M0 0 10 0 10 5" is a move and two
      // lines. After a close it is 0, which follow() refuses as unknown.
      relative_ = std::islower(command);
      follow(char(std::toupper(command)));
      // Numbers that follow a move are lines, and none may follow a close.
      if (command == 'M' || command == 'm') command = relative_ ? 'l' : 'L';
      if (command == 'Z' || command == 'z') command = 0;
    }
    return points_;
  }

 private:
  void follow(char command) {
    // A move must come first and may not come again. This also ensures that the commands below
    // have a pen to start from.
    if ((command == 'M') != points_.empty()) throw std::runtime_error("the path must be one stroke");
    const Vec2 from = pen();
    const bool smooth = (command == 'S' && (last_ == 'C' || last_ == 'S')) ||
                        (command == 'T' && (last_ == 'Q' || last_ == 'T'));
    // With the pen at (10,0) and the last control point at (8,3), the curve leaves towards
    // (12,-3). After a command of another kind the control point is the pen itself. last_ is set
    // below, once the previous command has been looked at.
    const Vec2 mirrored = smooth ? from * 2 - control_ : from;
    switch (last_ = command) {
      case 'M':
      case 'L': return points_.push_back(point());
      case 'H': return points_.push_back({number() + (relative_ ? from.x : 0), from.y});
      case 'V': return points_.push_back({from.x, number() + (relative_ ? from.y : 0)});
      case 'C': return cubic(point());
      case 'S': return cubic(mirrored);
      case 'Q': return quadratic(point());
      case 'T': return quadratic(mirrored);
      case 'A': return arc();
      case 'Z': return points_.push_back(points_.front());
      default: throw std::runtime_error("the path has an unknown command");
    }
  }

  void cubic(Vec2 first) {
    // The caller has already read the first control point, so the numbers are taken in the order
    // in which the path gives them.
    control_ = point();
    const Vec2 from = pen(), to = point();
    trace([&](double t) { return cubicBezier(from, first, control_, to, t); });
  }

  void quadratic(Vec2 control) {
    control_ = control;
    const Vec2 from = pen(), to = point();
    trace([&](double t) { return lerp(lerp(from, control, t), lerp(control, to, t), t); });
  }

  // Worked out in the space where the ellipse is the unit circle.
  void arc() {
    const Vec2 radii{std::abs(number()), std::abs(number())};
    const auto ellipse = engine::Affine::rotation(-number()) * engine::Affine::scaling(radii);
    const bool large = flag(), sweep = flag();
    const Vec2 end = point();
    // A radius of 0 makes the arc a straight line, and its scaling could not be inverted. An arc
    // that ends where it starts would give `along` no direction.
    if (radii.x == 0 || radii.y == 0 || end == pen()) return points_.push_back(end);

    const Vec2 from = ellipse.inverse() * pen(), to = ellipse.inverse() * end;
    // Ends more than two radii apart fit no unit circle, so the circle grows until they are just
    // opposite each other.
    const double half = distance(from, to) / 2, radius = std::max(1.0, half);
    const Vec2 along = (to - from).normalized();
    // The centre lies beside the middle of the chord: for half = 0.6 it is 0.8 away. The two flags
    // choose the side.
    const double rise = std::sqrt(radius * radius - half * half) * (large == sweep ? -1 : 1);
    const Vec2 centre = lerp(from, to, 0.5) + Vec2{-along.y, along.x} * rise;
    const double start = (from - centre).angle();
    // fmod() keeps the sign of its argument, so the 720 makes that positive first. From 127 to 53
    // degrees the way ahead is 286, or -74 when the sweep flag is off.
    const double ahead = std::fmod((to - centre).angle() - start + 720, 360);
    const double turn = sweep ? ahead : ahead - 360;
    trace([&](double t) {
      const double angle = engine::toRadians(start + turn * t);
      return ellipse * (centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    });
  }

  void trace(const std::function<Vec2(double)>& curve) {
    constexpr int kProbes = 32;
    double length = 0;
    for (double i = 0; i < kProbes; ++i) length += distance(curve(i / kProbes), curve((i + 1) / kProbes));
    // The 32 chords only measure the curve. A length of 100 at a spacing of 16 gives 6 pieces. The
    // start is already in points_, so the loop begins at 1, and its last step has t = 1, the end
    // of the curve.
    const double pieces = std::max(2.0, std::round(length / spacing_));
    for (double i = 1; i <= pieces; ++i) points_.push_back(curve(i / pieces));
  }

  Vec2 pen() const { return points_.empty() ? Vec2{} : points_.back(); }
  Vec2 point() { return Vec2{number(), number()} + (relative_ ? pen() : Vec2{}); }

  double number() {
    skipBlanks();
    double value = 0;
    // Reading stops at the first character that cannot belong to the number, so "10-5" is 10 and
    // then -5 without a blank between them.
    const auto [end, error] = std::from_chars(data_.data(), data_.data() + data_.size(), value);
    if (error != std::errc{}) throw std::runtime_error("the path lacks a number");
    data_.remove_prefix(end - data_.data());
    return value;
  }

  // One digit, which needs no blank after it.
  bool flag() {
    skipBlanks();
    const bool set = data_.starts_with('1');
    if (!set && !data_.starts_with('0')) throw std::runtime_error("an arc of the path lacks a flag");
    data_.remove_prefix(1);
    return set;
  }

  void skipBlanks() { data_.remove_prefix(std::min(data_.find_first_not_of(" ,\t\r\n"), data_.size())); }

  std::string_view data_;
  double spacing_;
  Polyline points_;
  Vec2 control_;  // The last control point, which a smooth curve mirrors.
  char last_ = 0;
  bool relative_ = false;
};

}  // namespace

Polyline flattenPath(std::string_view data, double spacing) { return PathReader(data, spacing).read(); }

}  // namespace bake
