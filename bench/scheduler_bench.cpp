// One frame of action stepping and per-frame updates for N game-like objects, each driving a sprite
// with a looping frame animation.
#include "alloc_counter.h"

#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/core/Director.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace engine;

// Stands for a pooled game object: a plain reference-counted object with an update that moves its sprite.
struct Walker : Ref, Updatable {
    explicit Walker(Sprite* s) : sprite(s) { sprite->retain(); }
    ~Walker() override { sprite->release(); }
    void update(float dt) override {
        Vec2 p = sprite->getPosition();
        p.x -= 40 * dt;
        if (p.x < 0) p.x += 1280;
        sprite->setPosition(p);
    }
    Sprite* sprite;
};

void BM_SchedulerFrame(benchmark::State& state) {
    Director& director = Director::instance();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    director.step(0);

    Texture2D* texture = Texture2D::createWithPixels(64, 16, std::vector<uint8_t>(64 * 16 * 4, 255));
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(SpriteFrame::create(texture, Rect(float(i * 16), 0, 16, 16)));

    const auto count = int(state.range(0));
    std::vector<Walker*> walkers;
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrame(frames[0]);
        sprite->setPosition(float(i % 1280), float(i % 720));
        scene->addChild(sprite);
        // Different speeds and phases, as zombies of different kinds have.
        Animation* animation = Animation::createWithSpriteFrames(frames, 0.05f + 0.01f * float(i % 5));
        sprite->runAction(RepeatForever::create(Animate::create(animation)));
        auto* walker = new Walker(sprite);
        director.getScheduler().scheduleUpdate(walker, walker, -2 + i % 3, false);
        walkers.push_back(walker);
    }
    const float dt = 1.0f / 60;
    for (int i = 0; i < 120; ++i)
        director.step(dt); // past every first pass, buffers at working size

    ActionManager& actions = director.getActionManager();
    Scheduler& scheduler = director.getScheduler();
    const uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        actions.update(dt);
        scheduler.tick(dt);
    }
    const uint64_t allocations = benchsupport::allocationCount() - before;
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    state.counters["objects"] = double(count);

    for (Walker* w : walkers) {
        scheduler.unscheduleUpdate(w);
        w->release();
    }
    director.end();
}

BENCHMARK(BM_SchedulerFrame)->Arg(1000);

} // namespace
