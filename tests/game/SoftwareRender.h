#pragma once
// Test-side pictures of a frame: the director's draw list filled with SDL's software renderer.
#include "engine/render/DrawList.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace gametest {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// RGBA32 pixels, rows from the top, as a screen shows them.
Surface Render(const engine::DrawList& list, int width, int height);
bool SavePng(SDL_Surface* surface, const std::string& file);
// Red, green, blue of the pixel at (x, y) in frame pixels with y up, as the engine counts them.
SDL_Color PixelAt(SDL_Surface* surface, int x, int yUp);

} // namespace gametest
