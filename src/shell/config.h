#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace shell {

/// Where the built-in packages lie, one folder an id.
inline constexpr std::string_view kSubModulesFolder = "res/subModules";

/// The scene that a package opens with when its record names none, by package id.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kFirstInScenes{{
    {"nibbleton", "intro"},
}};

/// Where the child came from. The shell keeps these up to date for the host app and reads none of them.
struct LauncherFlags {
  bool fromParent = true;
  bool isEnter = false;
  bool isParent = true;
  bool hasEnterGame = true;
  std::string initStatus = "1";
};

}  // namespace shell
