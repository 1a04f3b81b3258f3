#pragma once
// Decoded pixels: straight-alpha RGBA8, rows from the top. The renderer keeps its device copy in the
// handle and frees it through the destroy function when the texture dies.
//
// A texture has `scale` pixels to the design unit: its content size, what sprites and frames measure it
// by, is its pixels divided by that, the same for the art drawn at 1 and at 2. A texture read from a file
// lets its pixels go once the device holds them (releasePixels) and reads the file again when they are
// asked for after that (a new renderer, a stretched copy), so they are not held twice.
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture2D : public Ref {
public:
    static Texture2D* createWithPixels(int width, int height, std::vector<uint8_t> rgba, float scale = 1);
    bool init(int width, int height, std::vector<uint8_t> rgba, float scale = 1);
    ~Texture2D() override;

    int getPixelsWide() const { return width; }
    int getPixelsHigh() const { return height; }
    float getScale() const { return scale; }
    Size getContentSize() const { return Size(float(width) / scale, float(height) / scale); }
    // Null when the pixels were let go and the file cannot be read again.
    const uint8_t* getPixels() const;
    bool holdsPixels() const { return !pixels.empty(); }
    uint32_t getUniqueId() const { return uniqueId; }

    // The file the pixels came from, read again when they were let go.
    void setSourceFile(const std::string& path) { sourceFile = path; }
    const std::string& getSourceFile() const { return sourceFile; }
    // Lets the pixels go when they can be read again from the source file.
    void releasePixels();
    // The pixels of another file of the same picture (the art at another scale): the content size stays
    // when the file is the picture at `newScale`. The device copy goes; the next draw uploads the new one.
    bool replaceFromFile(const std::string& path, float newScale, std::string& error);

    void* getDeviceHandle() const { return deviceHandle; }
    void setDeviceHandle(void* handle, void (*destroy)(void*));

private:
    int width = 0, height = 0;
    float scale = 1;
    mutable std::vector<uint8_t> pixels; // empty once let go; read again on demand
    std::string sourceFile;
    uint32_t uniqueId = 0;
    void* deviceHandle = nullptr;
    void (*destroyDevice)(void*) = nullptr;
};

} // namespace engine
