#pragma once
// Every picture of the game: sheets, textures, font, banners.
#include <filesystem>
#include <string>

namespace assetgen::art {

void writeGraphics(const std::filesystem::path& graphicsDir);
// One picture of every frame with its name, for a person to review.
void writeContactSheet(const std::filesystem::path& graphicsDir, const std::filesystem::path& file);

} // namespace assetgen::art
