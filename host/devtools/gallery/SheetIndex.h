#pragma once
// The sprite sheets of a resource tree and the names of their frames, read from the plists themselves.
#include <string>
#include <vector>

namespace host {

struct SheetFrames {
    std::string plist; // file name, e.g. "game_sprites1.plist"
    std::vector<std::string> frames;
};

// Every *.plist directly in `folder`, by file name; a sheet that does not parse has no frames.
std::vector<SheetFrames> findSheets(const std::string& folder);
std::vector<std::string> frameNamesOfPlist(const std::string& path);

} // namespace host
