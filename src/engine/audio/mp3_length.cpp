/*
 * Works out an MP3's playing time by reading two short heads: the file's start, to step over an
 * ID3 tag, and the first frame behind it. `parseFrame` checks that frame's header and tells where
 * an encoder's tag would lie; `taggedSamples` takes the count from that tag, and without one the
 * size and bit rate decide.
 */
#include "engine/audio/mp3_length.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {
namespace {

// The furthest byte needed is in the encoder's tag: 36 + 120 + 21 + 3 = 180.
constexpr std::size_t kHeadBytes = 256;

std::uint32_t bigEndian(std::string_view bytes, int bitsPerByte = 8) {
  std::uint32_t value = 0;
  for (const char byte : bytes) value = value << bitsPerByte | static_cast<unsigned char>(byte);
  return value;
}

/// The bytes from `offset` on, padded with zeros where the file ends.
std::string readHead(std::ifstream& in, std::size_t offset) {
  std::string head(kHeadBytes, '\0');
  // A read that met the file's end leaves flags set that would make the next one fail.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(head.data(), kHeadBytes);
  return head;
}

std::size_t id3Size(std::string_view head) {
  // The size has 7 bits a byte and leaves out the 10 header bytes: 0, 0, 2, 1 give 257, so the
  // frame starts at 267.
  return head.starts_with("ID3") ? 10 + bigEndian(head.substr(6, 4), 7) : 0;
}

struct Frame {
  double sampleRate;
  double bitRate;
  double samples;
  std::size_t tagOffset;
};

std::optional<Frame> parseFrame(std::string_view head) {
  constexpr std::array kRates{44100, 48000, 32000};
  constexpr std::array kKilobitsV1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  constexpr std::array kKilobitsV2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  constexpr std::array kRateDivisors{4, 0, 2, 1};

  const std::uint32_t header = bigEndian(head.substr(0, 4));
  const bool isLayer3 = header >> 21 == 0x7ff && (header >> 17 & 3) == 1;
  const int divisor = kRateDivisors[header >> 19 & 3];
  const bool v1 = divisor == 1;
  const int kilobits = (v1 ? kKilobitsV1 : kKilobitsV2)[header >> 12 & 15];
  const std::uint32_t rate = header >> 10 & 3;
  // A rate index of 3 has to be refused before it indexes `kRates`.
  if (!isLayer3 || divisor == 0 || kilobits == 0 || rate >= kRates.size()) return std::nullopt;

  const bool mono = (header >> 6 & 3) == 3;
  const std::size_t sideInfo = v1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  return Frame{.sampleRate = static_cast<double>(kRates[rate]) / divisor,
               .bitRate = kilobits * 1000.0,
               .samples = v1 ? 1152.0 : 576.0,
               .tagOffset = 4 + sideInfo};
}

/// The sample count in the encoder's tag, less the silence that it says it added at both ends.
std::optional<double> taggedSamples(std::string_view tag, const Frame& frame) {
  constexpr std::uint32_t kHasFrameCount = 1;
  constexpr std::size_t kEncoderOffset = 120;
  constexpr std::size_t kPaddingOffset = kEncoderOffset + 21;

  if (!tag.starts_with("Xing") && !tag.starts_with("Info")) return std::nullopt;
  if ((bigEndian(tag.substr(4, 4)) & kHasFrameCount) == 0) return std::nullopt;
  const double samples = bigEndian(tag.substr(8, 4)) * frame.samples;
  if (!tag.substr(kEncoderOffset).starts_with("LAME")) return samples;
  // Two 12-bit counts: 24 05 00 in hex is 576 samples at the start and 1280 at the end.
  const std::uint32_t padding = bigEndian(tag.substr(kPaddingOffset, 3));
  return samples - (padding >> 12) - (padding & 0xfff);
}

}  // namespace

std::optional<Seconds> mp3Length(const std::filesystem::path& file) {
  std::error_code error;
  const std::size_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;

  std::ifstream in(file, std::ios::binary);
  const std::size_t start = id3Size(readHead(in, 0));
  const std::string head = readHead(in, start);
  const auto frame = parseFrame(head);
  if (!frame) return std::nullopt;

  const auto samples = taggedSamples(std::string_view(head).substr(frame->tagOffset), *frame);
  // Without a count, 480000 bytes at 128 kbit/s make 30 s. `start` is below `size` here, since a
  // head read past the end is all zeros and gives no frame.
  const double length =
      samples ? *samples / frame->sampleRate : static_cast<double>(size - start) * 8 / frame->bitRate;
  return length > 0 ? std::optional(static_cast<Seconds>(length)) : std::nullopt;
}

}  // namespace engine
