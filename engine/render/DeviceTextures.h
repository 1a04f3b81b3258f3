#pragma once
// The renderer's device copies of textures. Each texture gets its SDL_Texture on first use, kept in the
// texture's device handle; it is freed when the texture dies or when this set (its renderer) goes first.
#include <cstddef>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture2D;

class DeviceTextures {
public:
    explicit DeviceTextures(SDL_Renderer* renderer) : renderer(renderer) {}
    ~DeviceTextures() { releaseAll(); }
    DeviceTextures(const DeviceTextures&) = delete;
    DeviceTextures& operator=(const DeviceTextures&) = delete;

    // Null when the device refuses the texture.
    SDL_Texture* get(const Texture2D& texture);
    // Every pixel of the texture opaque (known once it has a device copy): drawn at full opacity it needs
    // no blending, which SDL's software renderer does far more cheaply.
    bool isOpaque(const Texture2D& texture) const;
    // A device copy of the texture stretched to w x h (null when the device refuses it): a picture drawn
    // at one scale frame after frame is then copied unscaled, several times faster in software. One size
    // is kept per texture.
    SDL_Texture* stretched(const Texture2D& texture, int w, int h);
    size_t size() const { return owned.size(); }
    // Frees every device copy; the textures upload again when next drawn.
    void releaseAll();

    struct Handle; // what the texture's device handle points to

private:
    friend void destroyDeviceHandle(void*);
    SDL_Texture* upload(const Texture2D& texture, bool& opaque);
    SDL_Texture* stretch(const Texture2D& texture, int w, int h);

    SDL_Renderer* renderer;
    std::unordered_set<Handle*> owned;
};

} // namespace engine
