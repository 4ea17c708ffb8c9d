#pragma once

#include <map>
#include <string>

#include "bake/baker.h"
#include "bake/sheet/sheets.h"

namespace bake {

/// Bakes assets/<owner>/<name>.rig (docs/rigs.md) into bone/<owner>/<name>.json and its atlas, <name>.png.
Baker rigBaker(const Assets& assets);

/// By owner, the constants for the names in its rigs (bake/names.h).
std::map<std::string, std::string> rigNames(const Assets& assets, const Sheets& sheets);

}  // namespace bake
