#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "bake/rig/script.h"

namespace bake::rig {

/// A value over the frames of a move. Where it gives nothing, it leaves its channel alone.
using Curve = std::function<std::optional<double>(double frame)>;

struct Timing {
  double frames = 0;
  bool loops = false;
};

/// The sum of constants, waves and "frame:value/easing" keys. Without a key, a value is `neutral`.
Curve parseCurve(const Statement& statement, std::span<const std::string> terms, double neutral,
                 Timing timing);

/// One name, or "frame:name" keys that each hold until the next.
Curve parseSwitches(const Statement& statement, std::span<const std::string> terms, Timing timing,
                    const std::function<double(const std::string&)>& valueOf);

}  // namespace bake::rig
