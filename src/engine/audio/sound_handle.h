#pragma once

#include <cstdint>

namespace engine {

/// Names one started sound. Handles are never reused, so one whose sound has ended is harmless.
enum class SoundHandle : std::uint32_t { none };

}  // namespace engine
