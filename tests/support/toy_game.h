#pragma once

#include "drive/headless_game.h"

namespace support {

/// The package with two tiny scenes in place of its own, for testing what drives it.
///
/// "toy" has a red "ball" at (200, 300), its right two thirds under a "cover" that swallows touches, and a
/// "basket" at (700, 300). The ball hangs 60 px above the finger; dropped with its middle in the basket, it
/// sets the flag "scored" and leads through the loading scene to an empty "select".
drive::Setup toySetup();

}  // namespace support
