#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace shell {

/// Where a package's resources come from. The values are the record's `type`.
enum class PackageKind { downloaded = 0, builtIn = 1, bundle = 2 };

/// What the host asks to have entered. An absent field takes its default, and so does one nested too deep
/// to be copied; text of another type reads as empty.
struct LaunchRecord {
  std::string ident;
  std::string subpkgPath;
  std::string subsoundPath;
  std::string scene;
  bool first = false;
  /// Nothing when `type` is none of the three numbers.
  std::optional<PackageKind> type = PackageKind::builtIn;
  /// Always an object. Its contents are for the scene's own record to check.
  nlohmann::json params = nlohmann::json::object();
  /// Nothing stands for the device's language.
  std::optional<std::string> language;
  std::string title;
  std::string desc;
  bool bgmSwitch = true;
  std::string packageType;

  /// Nothing for an empty record, or one that is no object.
  static std::optional<LaunchRecord> fromJson(const nlohmann::json& record);
};

}  // namespace shell
