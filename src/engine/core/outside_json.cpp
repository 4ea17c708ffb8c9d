/*
 * Holds outside JSON to a depth and a size, either by measuring a value already built or by
 * dropping the excess while text is parsed.
 */
#include "engine/core/outside_json.h"

#include <vector>

#include "engine/core/log.h"

namespace engine {

using nlohmann::json;

std::optional<std::string> jsonBeyond(const json& value, JsonBounds bounds) {
  // An explicit stack of values still to visit, each with its depth; the outermost counts as 1.
  std::vector<std::pair<const json*, int>> open{{&value, 1}};
  std::size_t size = 0;
  while (!open.empty()) {
    const auto [next, depth] = open.back();
    open.pop_back();
    // Each value counts one plus the bytes of its string, and keys add theirs below: {"ab":"cd"}
    // comes to 1 + 2 + 1 + 2 = 6.
    size += 1 + (next->is_string() ? next->get_ref<const std::string&>().size() : 0);
    if (next->is_structured()) {
      // Only arrays and objects count as levels: with a depth of 2, [[1]] passes and [[[]]] does
      // not.
      if (depth > bounds.depth) return fmt::format("nested deeper than {} levels", bounds.depth);
      for (auto entry = next->begin(); entry != next->end(); ++entry) {
        if (next->is_object()) size += entry.key().size();
        open.emplace_back(&*entry, depth + 1);
      }
    }
    if (size > bounds.size) return fmt::format("larger than {} values and bytes", bounds.size);
  }
  return std::nullopt;
}

json parseOutsideJson(std::string_view text, std::string_view what, JsonBounds bounds) {
  // Checked before parsing, so that overlong text never gets a tree built for it.
  if (text.size() > bounds.size) {
    log::warning("{} ignored: {} bytes, more than {}", what, text.size(), bounds.size);
    return json::value_t::discarded;
  }
  bool tooDeep = false;
  // The parser calls back with the number of arrays and objects around the one it starts.
  const json::parser_callback_t keep = [&](int around, json::parse_event_t event, const json&) {
    const bool starts =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    // The outermost has 0 around it, so a depth of 32 keeps those with 0 to 31 around them, the
    // same limit as in jsonBeyond.
    const bool kept = !starts || around < bounds.depth;
    // Remembered across calls, so that many dropped values give one warning.
    tooDeep = tooDeep || !kept;
    return kept;
  };
  try {
    json parsed = json::parse(text, keep);
    if (tooDeep) log::warning("{}: what lies deeper than {} levels is left out", what, bounds.depth);
    return parsed;
  } catch (const json::exception& error) {
    log::warning("{} ignored: it is not JSON: {}", what, error.what());
    return json::value_t::discarded;
  }
}

}  // namespace engine
