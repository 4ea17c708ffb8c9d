/*
 * Checks the two guards on JSON from outside: jsonBeyond measures a value already parsed, and
 * parseOutsideJson applies the bounds while it reads. Both get small bounds for the tables and
 * their default bounds for nesting so deep that a recursive walk would exhaust the stack.
 */
#include "engine/core/outside_json.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace engine {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Two levels around "7" give [[7]].
std::string nested(int levels, std::string_view inside = "") {
  return std::string(levels, '[') + std::string(inside) + std::string(levels, ']');
}

TEST(OutsideJson, IsMeasuredWithinItsBoundsWithoutRecursing) {
  // The results fit a size of one for each value, containers included, plus the bytes of strings
  // and keys: twelve numbers and their array make 13.
  const JsonBounds small{.depth = 3, .size = 12};
  const struct {
    std::string text;
    const char* beyond;  // Empty when within.
  } kCases[]{
      {nested(3), ""},
      {R"({"a": [{}]})", ""},
      {nested(4), "deeper than 3"},
      {R"({"a": {"b": {"c": {}}}})", "deeper than 3"},
      {R"([1, "two", 3, 4])", ""},
      {R"(["eleven byte"])", "larger than 12"},
      {R"({"a longer key": 1})", "larger than 12"},
      {"[1,2,3,4,5,6,7,8,9,10,11,12]", "larger than 12"},
  };
  for (const auto& [text, beyond] : kCases) {
    const auto found = jsonBeyond(json::parse(text), small);
    EXPECT_THAT(found.value_or(""), HasSubstr(beyond)) << text;
    // HasSubstr of an empty string matches anything, so whether a complaint came is checked
    // separately.
    EXPECT_EQ(found.has_value(), *beyond != '\0') << text;
  }
  EXPECT_THAT(jsonBeyond(json::parse(nested(200'000))).value_or(""), HasSubstr("deeper than 32"));
}

TEST(OutsideJson, ParsesLeavingOutWhatLiesTooDeepAndSaysSo) {
  log::setLevel(log::Level::warning);
  const JsonBounds small{.depth = 2, .size = 40};
  const struct {
    std::string text;
    const char* parsed;  // Empty for a discarded value.
    const char* warning;
  } kCases[]{
      {R"({"a": [1], "b": 2})", R"({"a":[1],"b":2})", ""},
      {R"({"a": [[1]], "b": 2})", R"({"a":[],"b":2})", "deeper than 2 levels is left out"},
      {R"([[[]], 3, {"c": {}}])", R"([[],3,{}])", "deeper than 2"},
      {R"({"a": 1)", "", "not JSON"},
      {"", "", "not JSON"},
      {R"("\u0000../../etc")", R"("\u0000../../etc")", ""},
      {std::string(41, ' ') + "1", "", "more than 40"},
  };
  for (const auto& [text, parsed, warning] : kCases) {
    testing::internal::CaptureStderr();
    const json read = parseOutsideJson(text, "the test's record", small);
    const std::string log = testing::internal::GetCapturedStderr();
    // A discarded value would dump as a word of its own, so it is turned into the empty string the
    // table uses.
    EXPECT_EQ(read.is_discarded() ? "" : read.dump(), parsed) << text;
    EXPECT_THAT(log, HasSubstr(warning)) << text;
    EXPECT_THAT(log, HasSubstr(*warning ? "the test's record" : "")) << text;
    // Together with the check above, this demands silence when nothing was wrong. The last case is
    // refused for its 42 bytes of text, though its value is a mere 1.
    EXPECT_EQ(log.empty(), *warning == '\0') << text;
  }
  // Levels past the bound are never built, let alone copied.
  const json deep = parseOutsideJson(R"({"ok": 1, "deep": )" + nested(400'000, "7") + "}", "deep");
  EXPECT_EQ(deep["ok"], 1);
  EXPECT_EQ(jsonBeyond(deep), std::nullopt);
}

}  // namespace
}  // namespace engine
