/*
 * Turns input bytes into sprites and draws them on one small offscreen target, with placements
 * that follow from a seed, so the same input is placed the same way again. LoadTextureAndDraw runs
 * the whole path: write the file, load it by name, build a tree, draw it, empty the caches. The
 * first use of the folder points the engine's file lookup at a temporary directory, so it has to
 * come before a load by name.
 */
#include "fuzz/drawing/DrawingHarness.h"

#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fuzzdraw {

namespace {

namespace fs = std::filesystem;

constexpr int kTargetWidth = 320, kTargetHeight = 180;

struct Folder {
    testsupport::TempFolder root{"gf-fuzz"};
    std::string graphics = root.file("desktop/graphics");
    Folder() {
        fs::create_directories(graphics);
        engine::FileUtils::instance().setResourceRoot(root.path().string());
        engine::FileUtils::instance().setSearchPaths({"desktop/graphics"});
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

engine::OffscreenTarget& target() {
    static std::unique_ptr<engine::OffscreenTarget> t = [] {
        std::string error;
        auto made = engine::OffscreenTarget::create(kTargetWidth, kTargetHeight, error);
        if (!made) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        return made;
    }();
    return *t;
}

// A state of zero would stay zero for ever, so callers must start from another value.
uint64_t next(uint64_t& state) {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
}

// Mostly ordinary sizes, sometimes the extremes the renderer must survive.
float pickScale(uint64_t r) {
    // The doubled 1 fills two of the eleven places; r = 19 gives index 8, a scale of 1e7.
    const float scales[] = {1, 1, 0.5f, 2, 3, 0.01f, 40, 1e4f, 1e7f, -1, 0};
    return scales[r % (sizeof scales / sizeof scales[0])];
}

void place(engine::Node* node, uint64_t& state) {
    // One random number is cut into overlapping bit ranges. Positions run from -40 to 359 and from
    // -40 to 219, past the 320 × 180 target on each side, so pictures can also be cut off at its
    // edges.
    const uint64_t r = next(state);
    node->setPosition(float(r % 400) - 40, float((r >> 9) % 260) - 40);
    node->setRotation(float((r >> 18) % 360));
    node->setScaleX(pickScale(r >> 27));
    node->setScaleY((r >> 31) & 1 ? node->getScaleX() : pickScale(r >> 33));
    node->setColor({uint8_t(r >> 37), uint8_t(r >> 45), uint8_t(r >> 53)});
    node->setOpacity((r >> 61) & 1 ? 255 : uint8_t(r >> 40));
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setFlipX((r >> 62) & 1);
        sprite->setFlipY((r >> 63) & 1);
        sprite->setBlendMode((r >> 60) & 1 ? engine::BlendMode::Additive : engine::BlendMode::Alpha);
    }
}

} // namespace

const std::string& GraphicsDir() {
    return folder().graphics;
}

void LinkGenerated(const std::string& name) {
    const fs::path link = fs::path(GraphicsDir()) / name;
    std::error_code ignored;
    // create_symlink throws when the name is taken, so a link from an earlier call goes first; a
    // missing one is no error.
    fs::remove(link, ignored);
    fs::create_symlink(fs::path(GF_RESOURCE_DIR) / "desktop" / "graphics" / name, link);
}

void WritePage(const std::string& name, int w, int h) {
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = static_cast<uint8_t*>(page->pixels) + y * page->pitch + x * 4;
            // Red grows across and green down, while blue alternates in 4-pixel squares: at x = 4,
            // y = 0 it is (1 + 0) % 2 * 255 = 255.
            p[0] = uint8_t(x * 255 / w), p[1] = uint8_t(y * 255 / h),
            p[2] = uint8_t((x / 4 + y / 4) % 2 * 255);
            p[3] = uint8_t(x % 8 == 0 ? 0 : 255);
        }
    IMG_SavePNG(page, (GraphicsDir() + "/" + name).c_str());
    SDL_FreeSurface(page);
}

std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = GraphicsDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

void DrawVaried(engine::Node* root, uint64_t seed) {
    // Setting the low bit keeps the state from being zero; seeds 6 and 7 therefore give the same
    // placements.
    uint64_t state = seed | 1;
    for (engine::Node* child : root->getChildren())
        place(child, state);
    engine::DrawList list;
    root->visit(list);
    target().getRenderer().render(list, engine::Size(kTargetWidth, kTargetHeight));
}

uint64_t Hash(const uint8_t* data, size_t size) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 0x100000001b3ull;
    return h;
}

void LoadTextureAndDraw(const std::string& name, const uint8_t* data, size_t size) {
    WriteInput(name, data, size);
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(name)) {
        const uint64_t h = Hash(data, size);
        const float w = float(texture->getPixelsWide()), ht = float(texture->getPixelsHigh());
        engine::Node* root = engine::Node::create();
        // Holds the tree until the release below, which comes before the caches are emptied.
        root->retain();
        root->addChild(engine::Sprite::createWithTexture(texture));
        // The part starts 0 to 7 pixels in and spans half, one or one and a half times each side:
        // for a 64-pixel width, 32, 64 or 96, so it can run off the texture.
        root->addChild(engine::Sprite::createWithTexture(
            texture, engine::Rect(float(h % 8), float((h >> 3) % 8), w * float(1 + (h >> 6) % 3) / 2,
                                  ht * float(1 + (h >> 8) % 3) / 2)));
        DrawVaried(root, h);
        root->release();
    }
    // Done after a failed load as well, since bytes that are no picture are an ordinary input
    // here.
    engine::purgeCaches();
}

} // namespace fuzzdraw
