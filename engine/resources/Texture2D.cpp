/*
 * Holds decoded pixels under a unique id and owns the renderer's device copy through a destroy
 * callback.
 */
#include "engine/resources/Texture2D.h"

namespace engine {

namespace {
uint32_t nextTextureId() {
    static uint32_t last = 0;
    // Ids start at 1, so 0 marks a texture whose init has not succeeded.
    return ++last;
}
} // namespace

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    return createAutoreleased<Texture2D>(width, height, std::move(rgba));
}

bool Texture2D::init(int w, int h, std::vector<uint8_t> rgba) {
    // A 2 × 3 image needs exactly 24 bytes. Widening before multiplying avoids int overflow.
    if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) return false;
    width = w;
    height = h;
    pixels = std::move(rgba);
    uniqueId = nextTextureId();
    return true;
}

Texture2D::~Texture2D() {
    if (deviceHandle && destroyDevice) destroyDevice(deviceHandle);
}

void Texture2D::setDeviceHandle(void* handle, void (*destroy)(void*)) {
    // Passing the current handle again keeps it alive.
    if (deviceHandle && destroyDevice && deviceHandle != handle) destroyDevice(deviceHandle);
    deviceHandle = handle;
    destroyDevice = destroy;
}

} // namespace engine
