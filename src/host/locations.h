#pragma once

#include <filesystem>

namespace host {

/// The folder that holds "res", found from the running program: beside its "bin" in a build tree, under
/// "share/nibbleton/game" in an installed copy, apart from the saved pictures of one in ~/.local. Throws when
/// neither has the resources.
std::filesystem::path findResourceRoot();

/// The user's folder for the store and the saved pictures, by the XDG rules. Throws when there is no home.
std::filesystem::path defaultDataFolder();

/// Makes `folder` if need be, and warns when nothing can be saved there. The game plays all the same.
void checkDataFolder(const std::filesystem::path& folder);

}  // namespace host
