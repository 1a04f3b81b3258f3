#pragma once
// The sheet description: an XML property list in the "format 2" sprite-sheet layout.
#include "art/sheet/Atlas.h"

#include <filesystem>
#include <string>

namespace assetgen::art {

std::string plistText(const Atlas& atlas);
void writePlist(const std::filesystem::path& file, const Atlas& atlas);

} // namespace assetgen::art
