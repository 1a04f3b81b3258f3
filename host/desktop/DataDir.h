#pragma once
// Where the save lives: --data-dir, else $XDG_DATA_HOME/gravefield, else ~/.local/share/gravefield.
#include <string>

namespace host {

std::string resolveDataDir(const std::string& fromCommandLine);
// Creates the folder if needed; false (with a reason) when it cannot.
bool ensureDirectory(const std::string& path, std::string& error);

} // namespace host
