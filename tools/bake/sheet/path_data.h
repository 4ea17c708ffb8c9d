#pragma once

#include <string_view>

namespace bake {

/// Throws std::invalid_argument if an SVG path's data is malformed. The renderer would only stop drawing at
/// the fault, without a word.
void checkPathData(std::string_view data);

}  // namespace bake
