#pragma once
// The program's icon for the desktop's menus: a tombstone against a dusk moon with a zombie's hand coming
// up from the grave, drawn once as vector paths and written as a 256 px PNG and as SVG.
#include <filesystem>

namespace assetgen::art {

// `dir`/gravefield.png and `dir`/gravefield.svg.
void writeAppIcons(const std::filesystem::path& dir);

} // namespace assetgen::art
