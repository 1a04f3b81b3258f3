// BM_HeavyFrame: one frame of the game scene at its busiest, headless: the director's step (actions, every
// scheduled update: pooled objects, the player, the play layer's collisions, Think, banner and HUD; then
// the draw list) with no pixel filling.
//
// The scene: wave 30 (20 zombies alive is its cap, so every zombie channel is capped and waits), 20
// walkers spread over all 11 depth layers, 10 severed heads, 300 blood objects (240 drops, 30 streaks,
// 30 long streaks), 4 body explosions and 5 pellets in flight above the horde. The items' channels are
// emptied so that nothing else joins.
//
// Steady: objects retire inside the timed frames as they do in play (faded, landed, off screen), and
// between frames, outside the timed and counted region, the scene is topped up to its counts, a few of a
// kind at a time (so short-lived kinds do not retire in step) and where a kill would put them; zombies that
// came near the player walk in again from the right. The pellets fly over everything and hit nothing. After a
// warm-up every pool is at working size and the blood's mix of flying, lying and fading is settled, so a
// timed frame is a representative steady frame; creation (which in play comes with a kill) is not in it.
#include "alloc_counter.h"

#include "Common/Geometry.h"
#include "Game/app/GameApp.h"
#include "Game/app/GameManager.h"
#include "Game/app/StartNewGame.h"
#include "Game/effects/Blood.h"
#include "Game/effects/BodyExplode.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/Explosion.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/PlaySetup.h"
#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Application.h"
#include "engine/render/DrawList.h"
#include "engine/resources/AssetLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kWave = 30;
constexpr int kZombies = 20, kHeads = 10, kDrops = 240, kStreaks = 30, kLongStreaks = 30;
constexpr int kBodyExplodes = 4, kPellets = 5;
constexpr int kWarmUpFrames = 900; // 15 s: every pool at working size, the blood's ages settled

// Sound belongs to the platform: the frame makes its calls, and here they cost nothing (the null backend
// records them, which is the tests' business).
class SilentAudio : public engine::AudioEngine {
public:
    void preloadEffect(const std::string&) override {}
    unsigned playEffect(const std::string&, bool) override { return 0; }
    void stopEffect(unsigned) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic(bool) override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    void setBackgroundMusicVolume(float) override {}
    float getBackgroundMusicVolume() const override { return 1; }
};

// The game launched as the game tests launch it: generated assets, a store in a temp folder, tutorials
// done, but silent; then a new game on stage 1 starting at kWave.
class HeadlessGame {
public:
    bool Launch(std::string& error) {
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setStoreFile(dataDir.file("UserDefault.sqlite"));
        engine::FileUtils::instance().setResourceRoot(GF_RESOURCE_DIR);
        engine::FileUtils::instance().setSearchPaths({});
        engine::AudioEngine::install(std::make_unique<SilentAudio>());
        engine::Director::instance().setFrameSize(engine::Size(1280, 720));
        engine::Application::setLaunchSeedOverride(1234);
        app = std::make_unique<GameApp>();
        app->applicationDidFinishLaunching();
        Step(2); // the loading picture, then loading
        GameManager* manager = GameManager::Instance();
        if (!manager || !manager->GetPlayLayer()) return Fail(error, "no play layer; build the assets");
        manager->setTutorialDone(true);
        manager->setTutorialGrenadeDone(true);
        layer = manager->GetPlayLayer();
        layer->SetFirstWaveOfNextGame(kWave);
        if (!StartNewGame(1)) return Fail(error, "no game");
        Step(1);
        if (!layer->View().player) return Fail(error, "no player");
        return true;
    }
    ~HeadlessGame() {
        app.reset();
        engine::UserDefault::destroyInstance();
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            engine::Director::instance().step(kDt);
    }

    PlayLayer* layer = nullptr;

private:
    static bool Fail(std::string& error, const char* why) {
        error = why;
        return false;
    }
    testsupport::TempFolder dataDir{"gf-bench"};
    std::unique_ptr<GameApp> app;
};

template <class T> int Active(PlayLayer* layer) {
    return CountObjects(layer->View().pools.Get<T>().activeList);
}

// Keeps the scene at its counts; everything here runs between the measured frames.
class HeavyScene {
public:
    explicit HeavyScene(PlayLayer* l) : layer(l) {}

    void Quieten() {
        WaveSchedule s = layer->View().schedule;
        s.lifeOrAmmo.count = s.bonusPoints.count = s.grenade.count = 0;
        PlaySetup(*layer).Schedule(s);
        PlaySetup(*layer).HouseAdIn(0);
    }

    // Every kind back to its count; `perKind` caps how many of a kind come in one go, so that the ages of
    // short-lived kinds spread out instead of retiring together.
    void TopUp(int perKind = 3) {
        const float w = DesignWidth();
        for (int n = Active<Zombie>(layer); n < kZombies; ++n)
            NewZombie(n, RangeRandom(0.45f * w, w));
        WalkInAgain();
        for (int n = Active<ZombieHead>(layer), k = 0; n < kHeads && k < perKind; ++n, ++k)
            NewHead();
        for (int n = Active<BloodDrop>(layer), k = 0; n < kDrops && k < perKind; ++n, ++k)
            NewBlood(&PlayLayer::CreateBloodDrop, RangeRandom(0.0f, 180.0f));
        for (int n = Active<BloodStreak>(layer), k = 0; n < kStreaks && k < perKind; ++n, ++k) {
            const Spot s = NearZombie();
            layer->CreateBloodStreak(s.x, s.y, RangeRandom(0.0f, 360.0f), RangeRandom(1.0f, 3.0f));
        }
        for (int n = Active<BloodStreak2>(layer), k = 0; n < kLongStreaks && k < perKind; ++n, ++k)
            NewBlood(&PlayLayer::CreateBloodStreak2, RandomNegate() ? RangeRandom(-6.0f, 6.0f) : 180);
        for (int n = Active<ZombieExplode>(layer), k = 0; n < kBodyExplodes && k < perKind; ++n, ++k)
            NewBodyExplode(n);
        // A shot's pellets come together.
        for (int n = Active<Bullet>(layer); n < kPellets; ++n)
            NewPellet();
    }

    int Objects() const {
        return Active<Zombie>(layer) + Active<ZombieHead>(layer) + Active<BloodDrop>(layer) +
               Active<BloodStreak>(layer) + Active<BloodStreak2>(layer) + Active<ZombieExplode>(layer) +
               Active<Bullet>(layer);
    }

private:
    struct Spot {
        float x, y, ground;
        int layer;
        EZombieType type;
    };

    // The chest of a zombie of the horde, and where its blood lands.
    Spot NearZombie() {
        const int count = Active<Zombie>(layer);
        auto it = layer->View().pools.Get<Zombie>().activeList.GetHead();
        for (int i = RangeRandom(0, count - 1); i > 0 && it->next; --i)
            it = it->next;
        Zombie* z = it->value;
        const float r = 20 * Wu();
        return {z->GetPositionX() + RangeRandom(-r, r), z->GetPositionY() + RangeRandom(-r, r),
                z->GetOnGroundPositionY() - 0.6f * z->GetHalfSizeY(), z->layer, z->zombieType};
    }

    void NewZombie(int n, float x) {
        Zombie* z = layer->CreateZombieWalking(EZombieType(n % kZombieTypeCount), n % 11);
        z->SetSpeedLevel(1 + n % 4);
        z->SetPositionX(x);
    }

    // Before one reaches the pellets' path or the player, it comes in again from the right.
    void WalkInAgain() {
        const float w = DesignWidth();
        for (auto it = layer->View().pools.Get<Zombie>().activeList.GetHead(); it; it = it->next)
            if (it->value->GetPositionX() < 0.4f * w) it->value->SetPositionX(w + it->value->GetHalfSizeX());
    }

    // Cut off as a kill cuts it, steeply up; forward only, so that none rolls back into the pellets' path.
    void NewHead() {
        const Spot s = NearZombie();
        const float a = DegreesToRadians(float(RangeRandom(60, 85)));
        layer->CreateZombieHead(s.x, s.y + 64 * Wu(), 0, {std::cos(a), std::sin(a)}, s.type, s.layer);
    }

    template <class T> void NewBlood(T* (PlayLayer::*create)(float, float, float, float), float angle) {
        const Spot s = NearZombie();
        (layer->*create)(s.x, s.y, angle, s.ground);
    }

    void NewBodyExplode(int n) {
        const Spot s = NearZombie();
        using Create = ZombieExplode* (PlayLayer::*)(float, float, float, EZombieType, int);
        constexpr Create kinds[] = {&PlayLayer::CreateZombieExplode, &PlayLayer::CreateZombieExplode2,
                                    &PlayLayer::CreateZombieExplode3};
        (layer->*kinds[n % 3])(s.x, s.y, 0, s.type, s.layer);
    }

    // From the muzzle, over the horde's heads: the pellets are tested against everything and hit nothing.
    void NewPellet() {
        const Player* p = layer->View().player;
        engine::Vec2 muzzle = RotateAbout(p->muzzleOffset, p->handsPivot, p->handsAngle);
        muzzle = RotateAbout(muzzle, p->bodyPivot, p->bodyAngle) + p->bodyOffset + p->position;
        Bullet* pellet = layer->CreateBullet(muzzle.x, muzzle.y);
        pellet->SetDirection(RangeRandom(60.0f, 75.0f));
        pellet->origin = muzzle;
    }

    PlayLayer* layer;
};

void BM_HeavyFrame(benchmark::State& state) {
    std::string error;
    auto game = std::make_unique<HeadlessGame>();
    if (!game->Launch(error)) return state.SkipWithError(error.c_str());
    PlayLayer* layer = game->layer;
    HeavyScene scene(layer);
    scene.Quieten();
    scene.TopUp(kDrops);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        scene.TopUp();
        HeadlessGame::Step(1);
    }
    engine::Director& director = engine::Director::instance();
    uint64_t allocations = 0, allocatingFrames = 0, objects = 0;
    for (auto _ : state) {
        scene.TopUp();
        objects += uint64_t(scene.Objects());
        const uint64_t before = benchsupport::allocationCount();
        const auto start = std::chrono::steady_clock::now();
        director.step(kDt);
        const auto end = std::chrono::steady_clock::now();
        const uint64_t made = benchsupport::allocationCount() - before;
        allocations += made;
        allocatingFrames += made > 0;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double frames = double(state.iterations());
    state.counters["allocs_per_frame"] = double(allocations) / frames;
    state.counters["allocating_frames"] = double(allocatingFrames);
    state.counters["objects"] = double(objects) / frames; // in play at the start of a frame
    // A hit would mean kills, texts and spikes: not the frame meant here.
    if (layer->View().counters.score != 0 || layer->View().player->IsDead())
        state.SkipWithError("something was hit; the scene is not the steady one");
}
BENCHMARK(BM_HeavyFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// BM_PoolTrash: PoolSet::Trash, through PlayLayer::MoveToTrash as a retiring object calls it, at the pool
// sizes of a wave-1000 field: 1000 blood drops, 200 long streaks, 300 pellets and 100 explosions in play.
// Each batch trashes 100 of them, a quarter of each kind, from the middle of their active lists, and the
// kinds are those late in the pool order (where a search by type went through up to 14 casts, then
// through the active list); outside the timing they go back into play. The time is per object trashed,
// its own clean-up (sprites off the layer, updates unscheduled) included.
constexpr int kTrashDrops = 1000, kTrashLongStreaks = 200, kTrashPellets = 300, kTrashExplosions = 100;
constexpr int kTrashBatch = 100;

// Objects from the middle of `T`'s active list.
template <class T> void MiddleOf(PlayLayer* layer, int count, std::vector<GameObject*>& out) {
    auto it = layer->View().pools.Get<T>().activeList.GetHead();
    for (int i = Active<T>(layer) / 2 - count / 2; i > 0 && it; --i)
        it = it->next;
    for (int i = 0; i < count && it; ++i, it = it->next)
        out.push_back(it->value);
}

void BM_PoolTrash(benchmark::State& state) {
    std::string error;
    auto game = std::make_unique<HeadlessGame>();
    if (!game->Launch(error)) return state.SkipWithError(error.c_str());
    PlayLayer* layer = game->layer;
    HeavyScene(layer).Quieten();
    const float w = DesignWidth();
    auto topUp = [&] {
        for (int n = Active<BloodDrop>(layer); n < kTrashDrops; ++n)
            layer->CreateBloodDrop(RangeRandom(0.3f * w, w), 300, RangeRandom(0.0f, 180.0f), 100);
        for (int n = Active<BloodStreak2>(layer); n < kTrashLongStreaks; ++n)
            layer->CreateBloodStreak2(RangeRandom(0.3f * w, w), 300, 180, 100);
        for (int n = Active<Bullet>(layer); n < kTrashPellets; ++n)
            layer->CreateBullet(RangeRandom(0.3f * w, w), 500);
        for (int n = Active<Explosion>(layer); n < kTrashExplosions; ++n)
            layer->CreateExplosion(RangeRandom(0.3f * w, w), 200, 0, n % 11);
    };
    topUp();
    std::vector<GameObject*> victims;
    double seconds = 0;
    uint64_t trashed = 0;
    for (auto _ : state) {
        victims.clear();
        MiddleOf<BloodDrop>(layer, kTrashBatch / 4, victims);
        MiddleOf<BloodStreak2>(layer, kTrashBatch / 4, victims);
        MiddleOf<Bullet>(layer, kTrashBatch / 4, victims);
        MiddleOf<Explosion>(layer, kTrashBatch / 4, victims);
        const auto start = std::chrono::steady_clock::now();
        for (GameObject* o : victims)
            layer->MoveToTrash(o);
        const double batch = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(batch);
        seconds += batch;
        trashed += victims.size();
        topUp();
    }
    state.counters["trash_ns"] = 1e9 * seconds / double(trashed);
    state.counters["in_play"] = Active<BloodDrop>(layer) + Active<BloodStreak2>(layer) +
                                Active<Bullet>(layer) + Active<Explosion>(layer);
}
BENCHMARK(BM_PoolTrash)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
