/*
 * Replays an engine draw list through SDL's software renderer into a memory surface. Render
 * converts the vertices and indices once, then draws the batches in list order, while
 * DeviceTexture uploads each engine texture the first time a batch uses it. SavePng and PixelAt
 * read the finished surface.
 */
#include "SoftwareRender.h"

#include "engine/resources/Texture2D.h"

#include <SDL_image.h>

#include <map>
#include <vector>

namespace gametest {

namespace {

// A failed creation is cached as null too, so it is not retried; with a null texture the batch
// draws in vertex colours alone.
SDL_Texture* DeviceTexture(SDL_Renderer* renderer, const engine::Texture2D* texture,
                           std::map<const engine::Texture2D*, SDL_Texture*>& cache) {
    if (!texture) return nullptr;
    if (auto it = cache.find(texture); it != cache.end()) return it->second;
    SDL_Texture* device = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            texture->getPixelsWide(), texture->getPixelsHigh());
    if (device) SDL_UpdateTexture(device, nullptr, texture->getPixels(), texture->getPixelsWide() * 4);
    cache[texture] = device;
    return device;
}

} // namespace

Surface Render(const engine::DrawList& list, int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return surface;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) return Surface();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    std::vector<SDL_Vertex> vertices;
    for (const engine::DrawVertex& v : list.getVertices()) {
        const engine::Color4B& c = v.color;
        // Engine y runs up, SDL's down: with height 600, a vertex at y 100 lands at 500.
        vertices.push_back({{v.position.x, float(height) - v.position.y}, {c.r, c.g, c.b, c.a}, {v.u, v.v}});
    }
    const std::vector<int> indices(list.getIndices().begin(), list.getIndices().end());
    std::map<const engine::Texture2D*, SDL_Texture*> textures;
    for (const engine::DrawBatch& batch : list.getBatches()) {
        SDL_Texture* texture = DeviceTexture(renderer, batch.texture, textures);
        const SDL_BlendMode blend =
            batch.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        // SDL blends textured triangles by the texture's mode and plain ones by the renderer's, so
        // both are set.
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()),
                           indices.data() + batch.firstIndex, int(batch.indexCount));
    }
    SDL_RenderPresent(renderer);
    // Textures belong to the renderer, so they go before it does.
    for (auto& [_, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    return surface;
}

bool SavePng(SDL_Surface* surface, const std::string& file) {
    return surface && IMG_SavePNG(surface, file.c_str()) == 0;
}

SDL_Color PixelAt(SDL_Surface* surface, int x, int yUp) {
    // In a surface 600 high, yUp 0 reads row 599; x and yUp must lie inside the surface.
    const int y = surface->h - 1 - yUp;
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace gametest
