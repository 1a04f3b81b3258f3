#include "engine/render/DeviceTextures.h"

#include "engine/resources/Texture2D.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

// Owned by the texture (freed through its destroy function). `owner` is null once the renderer that made
// `texture` is gone; the next renderer to draw the texture adopts the handle.
struct DeviceTextures::Handle {
    DeviceTextures* owner = nullptr;
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    SDL_Texture* stretched = nullptr; // the pixels stretched to stretchedW x stretchedH
    int stretchedW = 0, stretchedH = 0;

    void freeDevice() {
        if (texture) SDL_DestroyTexture(texture);
        if (stretched) SDL_DestroyTexture(stretched);
        texture = stretched = nullptr;
        stretchedW = stretchedH = 0;
    }
};

void destroyDeviceHandle(void* p) {
    auto* handle = static_cast<DeviceTextures::Handle*>(p);
    if (handle->owner) handle->owner->owned.erase(handle);
    handle->freeDevice();
    delete handle;
}

void DeviceTextures::releaseAll() {
    for (Handle* handle : owned) {
        handle->freeDevice();
        handle->owner = nullptr;
    }
    owned.clear();
}

SDL_Texture* DeviceTextures::get(const Texture2D& texture) {
    auto* handle = static_cast<Handle*>(texture.getDeviceHandle());
    if (handle && handle->owner == this) return handle->texture;
    if (!handle) {
        handle = new Handle;
        // The device copy is a cache of the pixels, so a const texture may carry it.
        const_cast<Texture2D&>(texture).setDeviceHandle(handle, destroyDeviceHandle);
    } else if (handle->owner) {
        handle->owner->owned.erase(handle);
        handle->freeDevice();
    }
    handle->owner = this;
    handle->texture = upload(texture, handle->opaque);
    owned.insert(handle);
    return handle->texture;
}

SDL_Texture* DeviceTextures::stretched(const Texture2D& texture, int w, int h) {
    if (!get(texture)) return nullptr;
    auto* handle = static_cast<Handle*>(texture.getDeviceHandle());
    if (handle->stretched && handle->stretchedW == w && handle->stretchedH == h) return handle->stretched;
    if (handle->stretched) SDL_DestroyTexture(handle->stretched);
    handle->stretched = stretch(texture, w, h);
    handle->stretchedW = w, handle->stretchedH = h;
    return handle->stretched;
}

// Filtered as SDL's renderer filters a copy; made once per size, so the frames copy it unscaled.
SDL_Texture* DeviceTextures::stretch(const Texture2D& texture, int w, int h) {
    const int tw = texture.getPixelsWide(), th = texture.getPixelsHigh();
    const uint8_t* pixels = texture.getPixels(); // read again from its file the first time
    SDL_Surface* from = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), tw, th, 32,
                                                                    tw * 4, SDL_PIXELFORMAT_RGBA32)
                               : nullptr;
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* device =
        from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0
            ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h)
            : nullptr;
    if (device) {
        SDL_UpdateTexture(device, nullptr, to->pixels, to->pitch);
        SDL_SetTextureBlendMode(device, SDL_BLENDMODE_NONE);
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return device; // the pixels stay: a window being resized stretches them again and again
}

bool DeviceTextures::isOpaque(const Texture2D& texture) const {
    const auto* handle = static_cast<const Handle*>(texture.getDeviceHandle());
    return handle && handle->owner == this && handle->texture && handle->opaque;
}

namespace {

bool everyPixelOpaque(const uint8_t* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i)
        if (rgba[4 * i + 3] != 255) return false;
    return true;
}

} // namespace

// The device keeps the pixels from here on: the texture lets its own copy go (it reads its file again if
// it needs them once more).
SDL_Texture* DeviceTextures::upload(const Texture2D& texture, bool& opaque) {
    const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
    const uint8_t* pixels = texture.getPixels();
    SDL_Texture* device = pixels && w > 0 && h > 0 ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                                       SDL_TEXTUREACCESS_STATIC, w, h)
                                                   : nullptr;
    if (!device) {
        std::fprintf(stderr, "renderer: cannot create a %dx%d texture: %s\n", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(device, nullptr, pixels, w * 4);
    opaque = everyPixelOpaque(pixels, size_t(w) * size_t(h));
    // Linear both ways: the art at 2 shown smaller stays clean in a window (SDL's renderers have no
    // mipmaps; the art is chosen so that it is never shown at under half its size).
    SDL_SetTextureScaleMode(device, SDL_ScaleModeLinear);
    const_cast<Texture2D&>(texture).releasePixels();
    return device;
}

} // namespace engine
