#pragma once

#include "nibbleton/characters/icecream_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::icecream {

/// An ice cream without scoops. Given this size, its node still draws the armature in the middle of the full
/// box, so the figure stands on the node's lower edge.
inline constexpr Size kBareSize{188, 240};

/// Where the wind chime hangs.
inline constexpr Vec2 kLeftChime{58, 571}, kRightChime{930, 550};

void addParlour(Node& layer, Vec2 chime);

std::string fruitImage(int fruitId);

}  // namespace nibbleton::icecream
