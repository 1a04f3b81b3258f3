// PVR textures: the texture cache reads the file, then the texture is drawn whole and through a rectangle
// (inside it or reaching past it, as the blank texture is stretched), turned and scaled, to the software
// target.
#include "engine/core/Ref.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "fuzz/drawing/DrawingHarness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdraw::WriteInput("fuzz.pvr", data, size);
    engine::Texture2D* texture = engine::TextureCache::instance().addImage("fuzz.pvr");
    if (texture) {
        const uint64_t h = fuzzdraw::Hash(data, size);
        const float w = float(texture->getPixelsWide()), ht = float(texture->getPixelsHigh());
        engine::Node* root = engine::Node::create();
        root->retain();
        root->addChild(engine::Sprite::createWithTexture(texture));
        root->addChild(engine::Sprite::createWithTexture(
            texture, engine::Rect(float(h % 8), float((h >> 3) % 8), w / 2 + float((h >> 6) % 4),
                                  ht * float(1 + (h >> 8) % 3))));
        fuzzdraw::DrawVaried(root, h);
        root->release();
    }
    engine::purgeCaches(); // the next input is read again under the same name
    return 0;
}
