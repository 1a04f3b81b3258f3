#pragma once
// Every texture and loose image file: stage backgrounds, menu pictures, banners, small PNGs.
#include <filesystem>

namespace assetgen::art {

void writeTextures(const std::filesystem::path& graphicsDir);

} // namespace assetgen::art
