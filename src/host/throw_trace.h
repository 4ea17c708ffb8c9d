#pragma once

namespace host {

/// Has each `throw` of the program leave its stack trace for the error handler. It stands in front of the
/// C++ runtime's entry for throws, which a host app that embeds the game keeps for itself: only the game's
/// own programs call this.
void recordThrows();

}  // namespace host
