// Sprite-sheet property lists: the frame cache reads the sheet and its page, then every frame it kept is
// drawn as a sprite, turned, scaled and flipped, to the software target.
#include "engine/core/Ref.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "fuzz/drawing/DrawingHarness.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>

namespace {
constexpr int kMaxSprites = 24; // enough to cover a sheet's kinds of frames, few enough to stay fast
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzdraw::LinkGenerated("explosions.png"); // the page of the generated sheet in the corpus
    fuzzdraw::WritePage("page.png", 64, 32);   // the page of the hand-made ones
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzdraw::WriteInput("sheet.plist", data, size);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    cache.addSpriteFramesWithFile("sheet.plist");

    // The frames by the names the sheet gives them, as the game asks for them.
    pugi::xml_document doc;
    doc.load_buffer(data, size);
    engine::Node* root = engine::Node::create();
    root->retain();
    int sprites = 0;
    for (const pugi::xpath_node& key : doc.select_nodes("//key")) {
        if (sprites == kMaxSprites) break;
        if (engine::SpriteFrame* frame = cache.findSpriteFrame(key.node().child_value())) {
            root->addChild(engine::Sprite::createWithSpriteFrame(frame));
            ++sprites;
        }
    }
    fuzzdraw::DrawVaried(root, fuzzdraw::Hash(data, size));
    root->release();
    cache.removeAllSpriteFrames(); // the next input reads its own sheet; the page stays cached
    engine::AutoreleasePool::instance().clear();
    return 0;
}
