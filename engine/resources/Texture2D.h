#pragma once
// Decoded pixels: straight-alpha RGBA8, rows from the top. The renderer keeps its device copy in the
// handle and frees it through the destroy function when the texture dies.
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture2D : public Ref {
public:
    static Texture2D* createWithPixels(int width, int height, std::vector<uint8_t> rgba);
    bool init(int width, int height, std::vector<uint8_t> rgba);
    ~Texture2D() override;

    int getPixelsWide() const { return width; }
    int getPixelsHigh() const { return height; }
    Size getContentSize() const { return Size(float(width), float(height)); }
    const uint8_t* getPixels() const { return pixels.data(); }
    uint32_t getUniqueId() const { return uniqueId; }

    void* getDeviceHandle() const { return deviceHandle; }
    void setDeviceHandle(void* handle, void (*destroy)(void*));

private:
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint32_t uniqueId = 0;
    void* deviceHandle = nullptr;
    void (*destroyDevice)(void*) = nullptr;
};

} // namespace engine
