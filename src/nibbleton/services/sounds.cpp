/*
 * Builds the track's file name from the tune's number, zero-padded to two digits: jelly gives
 * "music/203BGM01.mp3".
 */
#include "nibbleton/services/sounds.h"

#include <fmt/core.h>

namespace nibbleton {

void Sounds::playChainMusic(Tune tune) {
  sound.playMusic(fmt::format("music/203BGM{:02}.mp3", static_cast<int>(tune)));
}

}  // namespace nibbleton
