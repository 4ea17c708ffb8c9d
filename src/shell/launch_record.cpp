/*
 * Turns the host's JSON into a LaunchRecord, reading it leniently: a field of the wrong type does
 * not fail the record but falls to an empty, off or unset value. fromJson fetches the fields by
 * reference through one lambda and hands them to small converters.
 */
#include "shell/launch_record.h"

#include "engine/core/log.h"
#include "engine/core/outside_json.h"

namespace shell {
namespace {

using nlohmann::json;

// The lambda in fromJson returns references to these, so they have to outlive its calls.
const json kAbsent, kOn = true, kBuiltIn = static_cast<int>(PackageKind::builtIn);

json parse(const json& text) {
  return engine::parseOutsideJson(text.get<std::string>(), "the launch params");
}

std::string text(const json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

// Takes the number 1 and text such as "1", "1.0" or "1 "; "1x" fails because strtod leaves the x
// behind, and an empty string reads as 0.
bool readsAsOne(const json& value) {
  if (!value.is_string()) return value == 1;
  const std::string digits = text(value);
  char* end = nullptr;
  return std::strtod(digits.c_str(), &end) == 1 &&
         std::string_view(end).find_first_not_of(' ') == digits.npos;
}

std::optional<PackageKind> kind(const json& type) {
  for (const PackageKind kind : {PackageKind::downloaded, PackageKind::builtIn, PackageKind::bundle}) {
    if (type == static_cast<int>(kind)) return kind;
  }
  return std::nullopt;
}

// The host may send the table itself or its JSON text; a list, a number or null becomes an empty
// object.
json parameters(const json& value) {
  json table = value.is_string() ? parse(value) : value;
  if (!table.is_object()) return json::object();
  return table;
}

}  // namespace

std::optional<LaunchRecord> LaunchRecord::fromJson(const json& record) {
  if (!record.is_object() || record.empty()) return std::nullopt;

  // Fields are read in place: copying a value that is nested too deep would overflow the stack.
  const auto field = [&](const char* key, const json& absent = kAbsent) -> const json& {
    if (!record.contains(key) || record[key].is_null()) return absent;
    if (const auto beyond = engine::jsonBeyond(record[key])) {
      engine::log::warning("the launch record's {} is dropped: it is {}", key, *beyond);
      return absent;
    }
    return record[key];
  };
  // An absent language stays unset, while one that is not text becomes an empty string that is
  // set.
  const json& language = field("language");
  const json& bgmSwitch = field("bgmSwitch", kOn);
  return LaunchRecord{.ident = text(field("ident")),
                      .subpkgPath = text(field("subpkgPath")),
                      .subsoundPath = text(field("subsoundPath")),
                      .scene = text(field("scene")),
                      .first = readsAsOne(field("first")),
                      .type = kind(field("type", kBuiltIn)),
                      .params = parameters(field("params")),
                      .language = language.is_null() ? std::nullopt : std::optional(text(language)),
                      .title = text(field("title")),
                      .desc = text(field("desc")),
                      .bgmSwitch = bgmSwitch == true || bgmSwitch == "1",
                      .packageType = text(field("packageType"))};
}

}  // namespace shell
