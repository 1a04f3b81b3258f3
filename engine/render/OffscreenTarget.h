#pragma once
// A software surface with SDL's software renderer on it: what headless runs, screenshots, tests and
// benchmarks draw to. Needs no display and no video subsystem.
#include "engine/core/Color.h"
#include "engine/render/SdlRenderer.h"

#include <memory>
#include <string>

namespace engine {

class OffscreenTarget {
public:
    // Null (and `error` filled) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenTarget> create(int width, int height, std::string& error);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SdlRenderer& getRenderer() { return *renderer; }
    SDL_Surface* getSurface() const { return surface; }
    int getWidth() const { return surface->w; }
    int getHeight() const { return surface->h; }
    // The pixel at (x, y), origin top left; transparent black outside the surface.
    Color4B pixel(int x, int y) const;

private:
    OffscreenTarget() = default;
    SDL_Surface* surface = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

} // namespace engine
