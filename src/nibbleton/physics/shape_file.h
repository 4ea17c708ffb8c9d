#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace nibbleton {

/// One fixture of a shape file, in pixels from its body's origin.
struct FixtureInfo {
  enum class Kind {
    circle,   ///< One point: the centre.
    polygon,  ///< Convex.
    edge,     ///< Two points; solid from both sides.
    chain,    ///< Solid from its right only. The first and last points just say how it goes on.
  };

  Kind kind = Kind::circle;
  std::vector<engine::Vec2> points;
  double radius = 0;
  double density = 0;
  double friction = 0.2;
  double restitution = 0;
  int groupIndex = 0;
};

/// The fixtures of each entry, by key.
using ShapeFile = std::map<std::string, std::vector<FixtureInfo>, std::less<>>;

/// Nothing when `plist` is not a shape file (docs/shapes.md).
std::optional<ShapeFile> parseShapeFile(std::string_view plist);

}  // namespace nibbleton
