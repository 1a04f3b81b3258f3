// Drawing cost without pixel filling: everything goes to a 1x1 software surface, so what is measured is
// the tree walk, transforms, batching and SDL's command handling, not SDL's rasteriser.
//
// BM_RenderBatched: 2,000 sprites of one atlas as nodes in a scene, drawn through our renderer.
// BM_RenderRawGeometry: the same vertices, prepared once, sent in one SDL_RenderGeometry call.
// BM_BuildBatches: the walk into the draw list alone.
#include "alloc_counter.h"

#include "engine/core/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace engine;

// Every frame of the sheet whose page is shared, in a fixed order.
std::vector<SpriteFrame*> atlasFrames(const char* plist, Texture2D*& page) {
    FileUtils::instance().setResourceRoot(GF_RESOURCE_DIR);
    FileUtils::instance().setSearchPaths({"desktop/graphics"});
    SpriteFrameCache::instance().addSpriteFramesWithFile(plist);
    std::vector<SpriteFrame*> frames;
    page = nullptr;
    for (const char* name :
         {"hud_bullets.psd", "hud_grenades.psd", "hud_lives.psd", "hud_pause.psd", "ui_main_play.psd",
          "ui_main_quit.psd", "hud_tutorial_lives.psd", "hud_score.psd"}) {
        SpriteFrame* f = SpriteFrameCache::instance().findSpriteFrame(name);
        if (f && (!page || f->getTexture() == page)) {
            page = f->getTexture();
            frames.push_back(f);
        }
    }
    return frames;
}

// A running scene of `count` sprites spread over a 1280x720 frame; null when the atlas is missing.
Scene* spriteScene(int count, Texture2D*& page) {
    const std::vector<SpriteFrame*> frames = atlasFrames("game_sprites2.plist", page);
    if (frames.empty()) return nullptr;
    Director& director = Director::instance();
    director.setFrameSize({1280, 720});
    Scene* scene = Scene::create();
    std::srand(1);
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrame(frames[size_t(i) % frames.size()]);
        sprite->setPosition(float(std::rand() % 1280), float(std::rand() % 720));
        sprite->setScale(0.5f + float(i % 3) * 0.25f);
        if (i % 7 == 0) sprite->setRotation(float(i % 360));
        if (i % 5 == 0) sprite->setOpacity(180);
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.step(0);
    return scene;
}

void tearDown() {
    Director::instance().end();
    purgeCaches();
}

std::unique_ptr<OffscreenTarget> onePixel(benchmark::State& state) {
    std::string error;
    auto target = OffscreenTarget::create(1, 1, error);
    if (!target) state.SkipWithError(error.c_str());
    return target;
}

void BM_RenderBatched(benchmark::State& state) {
    Texture2D* page = nullptr;
    auto target = onePixel(state);
    if (!target) return;
    if (!spriteScene(int(state.range(0)), page)) return state.SkipWithError("no atlas; build the assets");
    Director& director = Director::instance();
    SdlRenderer& renderer = target->getRenderer();
    director.drawScene();
    renderer.render(director.getDrawList(), director.getFrameSize()); // uploads the page
    renderer.present();
    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        director.drawScene();
        renderer.render(director.getDrawList(), director.getFrameSize());
        renderer.present();
    }
    state.counters["allocs_per_frame"] =
        double(benchsupport::allocationCount() - before) / double(state.iterations());
    state.counters["geometry_calls"] = double(renderer.getLastCalls().size());
    target.reset();
    tearDown();
}
BENCHMARK(BM_RenderBatched)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_RenderRawGeometry(benchmark::State& state) {
    Texture2D* page = nullptr;
    auto target = onePixel(state);
    if (!target) return;
    if (!spriteScene(int(state.range(0)), page)) return state.SkipWithError("no atlas; build the assets");
    // Our renderer converts the scene once; its vertices and indices are then sent as they are.
    Director& director = Director::instance();
    director.drawScene();
    target->getRenderer().render(director.getDrawList(), director.getFrameSize());
    const std::vector<SDL_Vertex> vertices = target->getRenderer().getLastVertices();
    const std::vector<int> indices = target->getRenderer().getLastIndices();
    SDL_Renderer* sdl = target->getRenderer().sdl();
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             page->getPixelsWide(), page->getPixelsHigh());
    SDL_UpdateTexture(texture, nullptr, page->getPixels(), page->getPixelsWide() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, texture, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
        SDL_RenderPresent(sdl);
    }
    SDL_DestroyTexture(texture);
    target.reset();
    tearDown();
}
BENCHMARK(BM_RenderRawGeometry)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_BuildBatches(benchmark::State& state) {
    Texture2D* page = nullptr;
    if (!spriteScene(int(state.range(0)), page)) return state.SkipWithError("no atlas; build the assets");
    Director& director = Director::instance();
    for (auto _ : state) {
        director.drawScene();
        benchmark::DoNotOptimize(director.getDrawList().getVertices().data());
    }
    state.counters["batches"] = double(director.getDrawList().getBatches().size());
    tearDown();
}
BENCHMARK(BM_BuildBatches)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
