#pragma once
// Review pictures for a person: the contact sheet (every frame of every sheet with its name, read
// back from the files on disk) and one PNG per texture, with guide lines where the game's geometry
// meets the picture.
#include <filesystem>

namespace assetgen::art {

void writeReview(const std::filesystem::path& graphicsDir, const std::filesystem::path& contactSheet);

} // namespace assetgen::art
