#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace host {

/// What to launch, as the command lines give it.
struct Launch {
  std::string scene;   ///< Empty for the package's first.
  std::string params;  ///< The scene's parameters as JSON.
  std::string record;  ///< A whole launch record as JSON, in place of the other two.

  /// The launch record. Throws when `record` is not JSON.
  nlohmann::json toRecord() const;
};

/// Reads a size such as "1280x720". Throws for anything else.
engine::Size parseSize(std::string_view text);

}  // namespace host
