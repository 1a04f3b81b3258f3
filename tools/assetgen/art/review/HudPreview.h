#pragma once
// A mock-up of the play screen with the HUD and the tutorial laid out as the game places them
// (16:9 screen), to judge sizes and overlaps before the game exists.
#include "art/review/SheetReader.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace assetgen::art {

void writeHudPreview(const std::filesystem::path& graphicsDir,
                     const std::vector<std::unique_ptr<Sheet>>& sheets, const std::filesystem::path& file);

} // namespace assetgen::art
