#pragma once

#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace bake {

using Polyline = std::vector<engine::Vec2>;

/// The "d" of an SVG path of one stroke as straight pieces, which on curves are about `spacing` long. A
/// closed path ends on its first point. Throws std::runtime_error for data it cannot follow.
Polyline flattenPath(std::string_view data, double spacing);

}  // namespace bake
