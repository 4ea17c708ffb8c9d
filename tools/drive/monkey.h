#pragma once

#include "engine/core/geometry.h"

namespace drive {

class HeadlessGame;

/// A toddler at the screen: seeded taps, drags and holds with up to three fingers, anywhere but on the back
/// button. Stops early when the scene changes, and leaves no finger down.
void monkey(HeadlessGame& game, engine::Seconds seconds);

}  // namespace drive
