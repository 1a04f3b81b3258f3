/*
 * Pairs a 32-bit surface with a software renderer that draws into its memory, so pixel reads
 * results straight from there.
 */
#include "engine/render/OffscreenTarget.h"

namespace engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::create(int width, int height, std::string& error) {
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget);
    target->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target->surface) {
        error = std::string("cannot create a software surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target->surface);
    if (!sdl) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        // The destructor frees the surface on this path, its renderer still null.
        return nullptr;
    }
    target->renderer = std::make_unique<SdlRenderer>(sdl);
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer draws into the surface, so it goes first; left to member destruction, it would
    // outlive the surface.
    renderer.reset();
    if (surface) SDL_FreeSurface(surface);
}

Color4B OffscreenTarget::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {0, 0, 0, 0};
    // The pitch counts bytes and may include padding, so the row is found before the cast to
    // 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    Color4B c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

} // namespace engine
