#pragma once

#include <string>
#include <vector>

namespace bench {

/// Moves `count` rotating sprites over a full-screen picture and prints the cost of a frame.
void sprites(int count);

/// Has the scripted players go `laps` times round the game from `firstScene`, and prints a row a scene.
/// With `only`, the lap is played without drawing but for those scenes, and ends after the last of them.
/// False after any error.
bool scenes(const std::string& firstScene, int laps, const std::vector<std::string>& only = {});

/// Keeps this process, and the threads that it starts from now on, to the last `count` of the processors it
/// may use, and has the software rasteriser start as many threads unless told otherwise. False when there
/// are not so many.
bool pinToCores(int count);

}  // namespace bench
