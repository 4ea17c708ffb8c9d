#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/geometry.h"

namespace engine {

/// The playing time of an MP3 file, from its first frame's header alone; nothing if it is not one.
/// Exact when the encoder left a frame count, else worked out from the file's size and bit rate.
std::optional<Seconds> mp3Length(const std::filesystem::path& file);

}  // namespace engine
