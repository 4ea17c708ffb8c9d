#pragma once

#include <cstdint>

namespace engine {

/// Names one started sound. Handles are never reused, so one whose sound has ended is harmless.
enum class SoundHandle : std::uint32_t { none };

/// What a sound is to the mix. Narration has the floor: while a line plays, the others step down.
enum class Stem { narration, voice, effect, music };
inline constexpr int kStems = 4;

}  // namespace engine
