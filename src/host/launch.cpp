/*
 * Turns command line text into a launch record and a window size, and throws
 * `std::invalid_argument` for text that it cannot use.
 */
#include "host/launch.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/outside_json.h"

namespace host {
namespace {

constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

// Zero unless the whole text is a number in range.
int parseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that does not belong to the number, so "720p" ends short
  // of `end` and gives 0. A number too large for an int is read to its end but leaves `side` at 0,
  // which the range check refuses, as it does empty text.
  const bool whole = std::from_chars(text.data(), end, side).ptr == end;
  return whole && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

}  // namespace

nlohmann::json Launch::toRecord() const {
  if (record.empty()) return {{"ident", "nibbleton"}, {"scene", scene}, {"params", params}};
  nlohmann::json parsed = engine::parseOutsideJson(record, "the launch record");
  if (parsed.is_discarded()) throw std::invalid_argument("the launch record is not JSON, or is too long");
  return parsed;
}

engine::Size parseSize(std::string_view text) {
  if (const size_t cross = text.find('x'); cross != text.npos) {
    const int width = parseSide(text.substr(0, cross)), height = parseSide(text.substr(cross + 1));
    // A second "x" ends up in the height and makes it 0.
    if (width && height) return {double(width), double(height)};
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a size: give WIDTHxHEIGHT, each from {} to {}", text,
                                          kShortestSide, kLongestSide));
}

}  // namespace host
