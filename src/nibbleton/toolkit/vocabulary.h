#pragma once

#include "engine/render/sprite.h"
#include "nibbleton/services/in_game.h"

namespace nibbleton {

// Game code speaks the engine's language on every line: `Vec2`, `Sprite`, `moveBy`.
using namespace engine;

}  // namespace nibbleton
