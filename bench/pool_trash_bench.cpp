// BM_PoolSetTrash: PoolSet::Trash alone, the route from an object to its own pool, on a set of fourteen
// kinds as the play layer's (Game/play/PlayPools.h) whose objects do nothing when cleaned up: 500 of every
// kind in play, a wave-1000 field's share. Each timed batch trashes 10 objects of every kind from the
// middle of its active list (the last kinds are the ones a search by type reached after 13 failed casts,
// and then it searched the active list); outside the timing they go back into play. `trash_ns` is per
// object. BM_PoolTrash (heavy_frame_bench.cpp) is the same on the real play layer, clean-ups included.
#include "Common/GameObject.h"
#include "Game/play/ObjectPool.h"
#include "engine/actions/Action.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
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

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr int kPerKind = 500, kTrashedPerKind = 10;

template <int N> class Kind : public GameObject {
public:
    static Kind* create() { return engine::createAutoreleased<Kind>(); }
    void Cleanup() override {}
};

using Pools = PoolSet<PoolKind<Kind<0>, "K0">, PoolKind<Kind<1>, "K1">, PoolKind<Kind<2>, "K2">,
                      PoolKind<Kind<3>, "K3">, PoolKind<Kind<4>, "K4">, PoolKind<Kind<5>, "K5">,
                      PoolKind<Kind<6>, "K6">, PoolKind<Kind<7>, "K7">, PoolKind<Kind<8>, "K8">,
                      PoolKind<Kind<9>, "K9">, PoolKind<Kind<10>, "K10">, PoolKind<Kind<11>, "K11">,
                      PoolKind<Kind<12>, "K12">, PoolKind<Kind<13>, "K13">>;

template <class T> void FillUp(Pools& pools) {
    for (int n = CountObjects(pools.Get<T>().activeList); n < kPerKind; ++n)
        pools.Activate(pools.Take<T>());
}

template <class T> void Victims(Pools& pools, std::vector<GameObject*>& out) {
    auto it = pools.Get<T>().activeList.GetHead();
    for (int i = kPerKind / 2; i > 0 && it; --i)
        it = it->next;
    for (int i = 0; i < kTrashedPerKind && it; ++i, it = it->next)
        out.push_back(it->value);
}

void BM_PoolSetTrash(benchmark::State& state) {
    Pools pools;
    auto fillUp = [&] {
        pools.ForEach(
            [&](auto& pool) { FillUp<typename std::remove_reference_t<decltype(pool)>::Object>(pools); });
    };
    fillUp();
    engine::AutoreleasePool::instance().clear(); // the pools hold them now
    std::vector<GameObject*> victims;
    double seconds = 0;
    uint64_t trashed = 0, pooled = 0;
    for (auto _ : state) {
        victims.clear();
        pools.ForEach([&](auto& pool) {
            Victims<typename std::remove_reference_t<decltype(pool)>::Object>(pools, victims);
        });
        const auto start = std::chrono::steady_clock::now();
        for (GameObject* o : victims)
            pooled += pools.Trash(o);
        const double batch = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(batch);
        seconds += batch;
        trashed += victims.size();
        fillUp();
    }
    pools.Destroy();
    state.counters["trash_ns"] = 1e9 * seconds / double(trashed);
    if (pooled != trashed) state.SkipWithError("an object did not go back to its pool");
}
BENCHMARK(BM_PoolSetTrash)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
