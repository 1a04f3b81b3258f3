/*
 * Holds a picture's RGBA pixels and, with a source file set, lets them go and decodes them again
 * on demand. init fixes size, scale and id; replaceFromFile swaps the picture while the object and
 * its id stay the same. The device handle is owned here and destroyed with the function stored
 * beside it.
 */
#include "engine/resources/Texture2D.h"

#include "engine/resources/ImageLoader.h"

#include <cstdio>

namespace engine {

namespace {
uint32_t nextTextureId() {
    static uint32_t last = 0;
    return ++last;
}
} // namespace

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba, float scale) {
    return createAutoreleased<Texture2D>(width, height, std::move(rgba), scale);
}

bool Texture2D::init(int w, int h, std::vector<uint8_t> rgba, float s) {
    // A 2 by 3 image needs exactly 24 bytes. `!(s > 0)` also turns away NaN, which `s <= 0` would
    // let through.
    if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4 || !(s > 0)) return false;
    width = w;
    height = h;
    scale = s;
    pixels = std::move(rgba);
    uniqueId = nextTextureId();
    return true;
}

Texture2D::~Texture2D() {
    if (deviceHandle && destroyDevice) destroyDevice(deviceHandle);
}

const uint8_t* Texture2D::getPixels() const {
    if (pixels.empty() && !sourceFile.empty()) {
        DecodedImage image;
        std::string error;
        if (loadImageFile(sourceFile, image, error) && image.width == width && image.height == height)
            pixels = std::move(image.rgba);
        else
            std::fprintf(stderr, "%s: cannot read the pixels again: %s\n", sourceFile.c_str(), error.c_str());
    }
    return pixels.empty() ? nullptr : pixels.data();
}

void Texture2D::releasePixels() {
    // Swapping with an empty vector gives the memory back; clear would keep the capacity.
    if (!sourceFile.empty()) std::vector<uint8_t>().swap(pixels);
}

bool Texture2D::replaceFromFile(const std::string& path, float newScale, std::string& error) {
    // Decoded into a local first, so a failure leaves the texture as it was.
    DecodedImage image;
    if (!loadImageFile(path, image, error)) return false;
    width = image.width;
    height = image.height;
    scale = newScale;
    pixels = std::move(image.rgba);
    sourceFile = path;
    setDeviceHandle(nullptr, nullptr);
    return true;
}

void Texture2D::setDeviceHandle(void* handle, void (*destroy)(void*)) {
    if (deviceHandle && destroyDevice && deviceHandle != handle) destroyDevice(deviceHandle);
    deviceHandle = handle;
    destroyDevice = destroy;
}

} // namespace engine
