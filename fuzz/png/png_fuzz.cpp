// PNG textures: the texture cache reads the file, then the texture is drawn whole and through a
// rectangle, turned and scaled, to the software target. Each input goes in as it is and again with its
// chunk CRCs made right, so that mutations get past the CRC check to the decoder.
#include "engine/core/Ref.h"
#include "engine/resources/PngStructure.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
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

void LoadAndDraw(const uint8_t* data, size_t size) {
    fuzzdraw::WriteInput("fuzz.png", data, size);
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage("fuzz.png")) {
        const uint64_t h = fuzzdraw::Hash(data, size);
        const float w = float(texture->getPixelsWide()), ht = float(texture->getPixelsHigh());
        engine::Node* root = engine::Node::create();
        root->retain();
        root->addChild(engine::Sprite::createWithTexture(texture));
        root->addChild(engine::Sprite::createWithTexture(
            texture, engine::Rect(float(h % 4), float((h >> 2) % 4), w * float(1 + (h >> 4) % 3), ht / 2)));
        fuzzdraw::DrawVaried(root, h);
        root->release();
    }
    engine::purgeCaches(); // the next input is read again under the same name
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadAndDraw(data, size);
    std::vector<uint8_t> fixed(data, data + size);
    if (FixCrcs(fixed)) LoadAndDraw(fixed.data(), fixed.size());
    return 0;
}
