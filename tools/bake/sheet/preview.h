#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sheet/picture.h"

namespace bake {

/// Lays pictures out side by side, each in its box and over its name. Returns the paths of those that reach
/// beyond their box.
std::vector<std::string> savePreview(const std::vector<Picture>& pictures, const std::filesystem::path& file);

}  // namespace bake
