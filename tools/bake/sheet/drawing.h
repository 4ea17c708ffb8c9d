#pragma once

#include <pugixml.hpp>
#include <string>

namespace bake {

class Scope;

inline constexpr double kOutlineWidth = 3.5;

/// Turns a <picture> of a sheet into plain SVG elements. Throws Error.
std::string drawPicture(pugi::xml_node picture, const Scope& scope);

}  // namespace bake
