#pragma once
// The game's persistent data folder: $XDG_DATA_HOME/hingefight/, else ~/.local/share/hingefight/.
#include <filesystem>

namespace platform::storage {

// The data folder's path, read from the environment at each call (tests repoint XDG_DATA_HOME).
std::filesystem::path dataFolderPath();
// The data folder, created (with its parents) when missing. Logs and still returns the path when
// it cannot be created; the write that follows then fails and reports.
std::filesystem::path dataFolder();

}  // namespace platform::storage
