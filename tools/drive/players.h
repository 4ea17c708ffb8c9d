#pragma once

#include <span>
#include <string_view>

#include "drive/player.h"

namespace drive {

struct ScenePlayer {
  std::string_view scene;
  Player::Script script;
};

/// Every scripted player. The build makes this list from the names of the `<scene>_player.cpp` files.
std::span<const ScenePlayer> scenePlayers();

}  // namespace drive
