#include "art/Art.h"

namespace assetgen::art {

void writeGraphics(const std::filesystem::path&) {}
void writeContactSheet(const std::filesystem::path&, const std::filesystem::path&) {}

} // namespace assetgen::art
