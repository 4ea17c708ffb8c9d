#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// Decodes sound files as the sound device does, to 44.1 kHz stereo, without a sound card. Only one may
/// live at a time, and never beside an open device.
class Decoder {
 public:
  /// Throws if the mixer cannot start.
  Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder();

  /// Left and right samples in turn, 1 being full scale; empty, and a warning, if the file cannot be read.
  std::vector<float> decode(const std::filesystem::path& file) const;
};

}  // namespace engine
