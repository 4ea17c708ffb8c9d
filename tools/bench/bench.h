#pragma once

#include <string>

namespace bench {

/// Moves `count` rotating sprites over a full-screen picture and prints the cost of a frame.
void sprites(int count);

/// Has the scripted players go `laps` times round the game from `firstScene`, and prints a row a scene.
/// False after any error.
bool scenes(const std::string& firstScene, int laps);

}  // namespace bench
