#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What JSON from outside the game may hold. Copying, comparing and writing JSON recurse, so a deeper value
/// overflows the stack; no record of the game comes near either bound.
struct JsonBounds {
  int depth = 32;              ///< Arrays and objects inside one another.
  std::size_t size = 1 << 20;  ///< Values and bytes of text together.
};

/// Why `value` is beyond `bounds`, or nothing when it is within them. Walks without recursing.
std::optional<std::string> jsonBeyond(const nlohmann::json& value, JsonBounds bounds = {});

/// Parses text from outside the game without ever building what lies deeper than `bounds`: such a value is
/// left out, with a warning that names `what`. Text that is no JSON or longer than the bounds gives a
/// discarded value, with a warning. Never throws.
nlohmann::json parseOutsideJson(std::string_view text, std::string_view what, JsonBounds bounds = {});

}  // namespace engine
