// PVR textures: the texture cache reads the file, then the texture is drawn whole and through a rectangle
// (inside it or reaching past it, as the blank texture is stretched), turned and scaled, to the software
// target.
#include "fuzz/drawing/DrawingHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdraw::LoadTextureAndDraw("fuzz.pvr", data, size);
    return 0;
}
