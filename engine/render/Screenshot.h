#pragma once
// Saves what a renderer has drawn (before present) as a PNG. Same pixels, same bytes.
#include <string>

struct SDL_Renderer;

namespace engine {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error);

} // namespace engine
