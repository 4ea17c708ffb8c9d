#pragma once

#include <iosfwd>

#include "drive/headless_game.h"

namespace drive {

/// The commands and what they do, for `--help`.
extern const char* const kCommandHelp;

/// Starts a game, carries out one command a line and prints one line an event. A command that cannot be
/// read or carried out is an `error` event and ends the run. False after any `error`.
bool runCommands(Setup setup, std::istream& commands, std::ostream& out);

}  // namespace drive
