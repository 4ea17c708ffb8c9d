#pragma once

#include "framework/package.h"

namespace nibbleton {

class SceneTable;

/// The scenes of every folder of frame/ and chains/.
SceneTable allScenes();

/// The game, for a host to register with the shell.
zq::Package package();

}  // namespace nibbleton
