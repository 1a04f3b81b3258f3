#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("no picture to save: ") + SDL_GetError();
        return false;
    }
    // RGB only: a window's alpha channel means nothing.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    // Read the whole output, bars included.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    SDL_RenderSetViewport(renderer, &viewport);
    if (!ok) error = std::string("cannot read the picture: ") + SDL_GetError();
    if (ok && IMG_SavePNG(shot, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        ok = false;
    }
    SDL_FreeSurface(shot);
    return ok;
}

} // namespace engine
