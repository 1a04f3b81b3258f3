// PNG textures: the texture cache reads the file, then the texture is drawn whole and through a
// rectangle, turned and scaled, to the software target. Each input goes in as it is and again with its
// chunk CRCs made right, so that mutations get past the CRC check to the decoder.
#include "engine/resources/PngStructure.h"
#include "fuzz/drawing/DrawingHarness.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Rewrites the CRC of every whole chunk; false when nothing changed.
bool FixCrcs(std::vector<uint8_t>& png) {
    bool changed = false;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 |
                                uint32_t(png[at + 2]) << 8 | uint32_t(png[at + 3]);
        if (length > png.size() - at - 12) break;
        const uint32_t crc = engine::pngCrc(png.data() + at + 4, 4 + size_t(length));
        uint8_t* stored = png.data() + at + 8 + length;
        const uint8_t bytes[4] = {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
        for (int i = 0; i < 4; ++i) {
            changed |= stored[i] != bytes[i];
            stored[i] = bytes[i];
        }
        at += 12 + size_t(length);
    }
    return changed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdraw::LoadTextureAndDraw("fuzz.png", data, size);
    std::vector<uint8_t> fixed(data, data + size);
    if (FixCrcs(fixed)) fuzzdraw::LoadTextureAndDraw("fuzz.png", fixed.data(), fixed.size());
    return 0;
}
