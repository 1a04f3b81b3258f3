#pragma once
// Every picture of the game: sheets, textures, font, banners.
#include <filesystem>
#include <string>

namespace assetgen::art {

// The folder beside graphics/ that holds the same files drawn at 2 pixels to the design unit.
constexpr const char* kLargerGraphicsDir = "graphics@2x";

// Everything at 1 into graphicsDir and, when largerDir is not empty, at 2 into largerDir: the same file and
// frame names, the same geometry in design units.
void writeGraphics(const std::filesystem::path& graphicsDir, const std::filesystem::path& largerDir);
// One picture of every frame with its name, for a person to review.
void writeContactSheet(const std::filesystem::path& graphicsDir, const std::filesystem::path& file);

} // namespace assetgen::art
