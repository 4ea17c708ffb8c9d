#pragma once

#include <sched.h>

namespace engine {

/// The processors that this process may run on, which on a pinned or shared machine is fewer than it has.
inline int processorsAllowed() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
}

/// On at most this many processors, threads that work beside the game's own run a little below it, so that it
/// keeps one for its frames: a software rasteriser, or the game drawing on them itself, keeps them all busy.
inline constexpr int kFewProcessors = 4;
/// How far below the game's thread those threads run that are lowered: by a weight of about a third.
inline constexpr int kBelowTheGame = 5;

}  // namespace engine
