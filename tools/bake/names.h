#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "bake/source.h"

namespace bake {

/// By owner, the text of "names/<owner>.h": constants for what the code names in its rigs and pictures, so
/// that a misspelt name does not compile. A name that is no identifier has none.
std::map<std::string, std::string> nameHeaders(const Assets& assets);

/// `namespace space { inline constexpr engine::type name{"name"}; ... }`.
std::string constants(std::string_view space, std::string_view type, const std::set<std::string>& names);

}  // namespace bake
