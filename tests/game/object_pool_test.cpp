// The play layer's pools on the launched game: set-up of every kind, reuse order, the trash by kind and
// emptying the pools between games.
#include "Common/CollisionBox.h"
#include "Common/GameScene.h"
#include "Game/effects/Blood.h"
#include "Game/effects/BodyExplode.h"
#include "Game/effects/ShotgunFX.h"
#include "Game/effects/ShotgunShell.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/Explosion.h"
#include "Game/objects/Grenade.h"
#include "Game/objects/Item.h"
#include "Game/objects/Molehill.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/PlaySetup.h"
#include "GameTest.h"

#include <functional>

namespace {

// Gives each test a launched game and its play layer. Tests that only create and release objects
// work without frames; those that need objects to tick call Play first.
class ObjectPoolTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Launch();
        layer = manager()->GetPlayLayer();
        ASSERT_NE(layer, nullptr);
        // Lengths in the play layer scale with the screen width. At a design width of 1024 one
        // unit is 1, at 1536 it is 1.5, so expected positions are written as a number times wu.
        wu = manager()->GetDesignScreenWidth() / 1024;
    }
    // The play layer takes part in frames only while it is the active game layer.
    void Play() {
        // The layer is made active before the scene runs, so it already takes part in the frame
        // stepped below.
        manager()->GetGameScene()->ActivateGameLayer(GAME_LAYER_PLAY);
        manager()->RunSceneWithId(SCENE_GAME);
        Step();
    }
    // A pooled object is ticked by the scheduler while it is in play, so this tells whether a
    // release really took it out.
    bool Scheduled(GameObject* o) { return director.getScheduler().isScheduled(o); }

    PlayLayer* layer = nullptr;
    float wu = 1;
};

// Counts by walking the list itself, so the result doesn't depend on any size the pool records.
template <class T> int Active(const ObjectPool<T>& pool) {
    return CountObjects(pool.activeList);
}
template <class T> int Free(const ObjectPool<T>& pool) {
    return CountObjects(pool.freeList);
}

TEST_F(ObjectPoolTest, EveryKindIsSetUpOnThePlayLayer) {
    struct Case {
        const char* kind;
        // The creators differ in arguments and return type; wrapping each in a function that
        // returns the base pointer lets one loop check them all.
        std::function<GameObject*()> create;
        int z; // of the base sprite
    };
    // Depth layers map to z through GetZOrderForLayer. Kinds tied to a depth are expected at that
    // value plus a small offset, the others at a fixed z.
    const int layer3 = PlayLayer::GetZOrderForLayer(3);
    const Case cases[] = {
        {"Bullet", [&] { return layer->CreateBullet(100, 200); }, 75},
        {"Grenade", [&] { return layer->CreateGrenade(3); }, layer3},
        {"Explosion", [&] { return layer->CreateExplosion(300, 100, 0, 4); }, 79},
        {"Item", [&] { return layer->CreateItem(ITEM_GRENADE); }, 1},
        {"Molehill", [&] { return layer->CreateMolehill(400, 100, 3); }, layer3 + 5},
        {"ZombieHead",
         [&] {
             return layer->CreateZombieHead(500, 300, 20, {1, 1}, ZOMBIE_TYPE_FAST, 3);
         },
         layer3 + 3},
        {"ShotgunFX", [&] { return layer->CreateShotgunFX(150, 160, 10); }, 79},
        {"ShotgunShell", [&] { return layer->CreateShotgunShell(); }, 84},
        {"BloodDrop", [&] { return layer->CreateBloodDrop(200, 200, 45, 100); }, 78},
        {"BloodStreak", [&] { return layer->CreateBloodStreak(200, 200, 45, 1); }, 77},
        {"BloodStreak2", [&] { return layer->CreateBloodStreak2(200, 200, 45, 100); }, 76},
    };
    // Objects are created here, one per turn, and stay active afterwards. The checks below the
    // loop rely on that when they take the head of a pool's active list.
    for (const Case& k : cases) {
        GameObject* o = k.create();
        ASSERT_NE(o, nullptr) << k.kind;
        EXPECT_EQ(o->GetBaseSprite()->getParent(), layer) << k.kind;
        EXPECT_EQ(o->GetBaseSprite()->getZOrder(), k.z) << k.kind;
        EXPECT_EQ(director.getScheduler().getPriority(o), -2) << k.kind;
        EXPECT_FALSE(o->inTrash) << k.kind;
    }
    auto* grenade = layer->View().pools.Get<Grenade>().activeList.GetHead()->value;
    EXPECT_FLOAT_EQ(grenade->groundY, 60 * wu);
    // The effect was created with an angle of 10; the sprite's rotation has the opposite sign.
    EXPECT_FLOAT_EQ(layer->View().pools.Get<ShotgunFX>().activeList.GetHead()->value->GetRotation(), -10);
    // A first-use item starts just beyond the right edge, measured with its own picture.
    auto* item = layer->View().pools.Get<Item>().activeList.GetHead()->value;
    // An unmeasured picture would have size 0, and the two checks below would then hold without
    // proving anything. With a width of 1024 and an item 50 wide, the start is 1074 and the path
    // 1124, which ends at -50, just beyond the left edge.
    ASSERT_GT(item->GetSizeX(), 0);
    EXPECT_FLOAT_EQ(item->GetPositionX(), manager()->GetDesignScreenWidth() + item->GetSizeX());
    EXPECT_FLOAT_EQ(item->pathLength, manager()->GetDesignScreenWidth() + 2 * item->GetSizeX());

    // Groups: the parts carry the sprites, the group only ticks.
    ZombieExplode* burst = layer->CreateZombieExplode2(600, 200, 1, ZOMBIE_TYPE_TOUGH, 2);
    EXPECT_EQ(burst->partCount, 6);
    EXPECT_EQ(burst->parts[0]->GetBaseSprite()->getZOrder(), PlayLayer::GetZOrderForLayer(2));
    PlayerExplode* player = layer->CreatePlayerExplode(120, 165, 1);
    EXPECT_FLOAT_EQ(player->parts[9]->groundY, 90 * wu); // always depth layer 5

    // The text after << is only evaluated when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(engine::AssetLog::missing().empty()) << engine::AssetLog::missing().front();
}

// Release appends to the tail of the free list and the next request takes from the tail. After
// releasing a and then b, b comes back first.
TEST_F(ObjectPoolTest, FreedObjectsComeBackLastInFirstOut) {
    Bullet* a = layer->CreateBullet(10, 10);
    Bullet* b = layer->CreateBullet(20, 20);
    layer->ReleaseBullet(a);
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 1);
    layer->ReleaseBullet(b);
    EXPECT_EQ(Active(layer->View().pools.Get<Bullet>()), 0);
    EXPECT_EQ(Free(layer->View().pools.Get<Bullet>()), 2);
    // Release has to stop the ticking and detach both sprites, since a bullet draws its trail with
    // a second one.
    EXPECT_FALSE(Scheduled(b));
    EXPECT_EQ(b->GetBaseSprite()->getParent(), nullptr);
    EXPECT_EQ(b->trailSprite->getParent(), nullptr);

    EXPECT_EQ(layer->GetBulletFromFreeList(), b);
    EXPECT_EQ(layer->GetBulletFromFreeList(), a);
    EXPECT_EQ(Free(layer->View().pools.Get<Bullet>()), 0);
    Bullet* fresh = layer->GetBulletFromFreeList(); // an empty free list makes a new one
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    // Objects taken straight from the free list are in neither list, so they must be handed back
    // by hand.
    for (Bullet* o : {a, b, fresh})
        PlaySetup(*layer).ReturnUnused(o); // back to the pool that owns them
}

// A long run tells from the steps whether its pools still grow: reuse is not growth.
TEST_F(ObjectPoolTest, APoolRecordsItsSizeAtEveryWaveOfTheRunItGrewIn) {
    // Held by reference, so each call to steps() sees the entries added since.
    const auto& growth = layer->View().pools.Get<Bullet>().growth;
    auto steps = [&] {
        std::vector<std::pair<int, int>> out;
        for (const auto& step : growth)
            out.push_back({step.mark, step.size});
        return out;
    };
    ASSERT_TRUE(growth.empty());
    // The mark is compared with its value at this point, so waves prepared during launch don't
    // matter.
    const int before = layer->View().pools.GetGrowthMark();
    layer->PrepareWave(4, false);
    layer->PrepareWave(4, false); // a wave started again counts too
    EXPECT_EQ(layer->View().pools.GetGrowthMark(), before + 2);
    Bullet* a = layer->CreateBullet(10, 10);
    layer->CreateBullet(10, 10);
    // Both bullets were made under the same mark, so they share one entry whose size rises to 2
    // instead of adding a second entry.
    EXPECT_EQ(steps(), (std::vector<std::pair<int, int>>{{before + 2, 2}}));
    layer->ReleaseBullet(a);
    layer->PrepareWave(5, false);
    EXPECT_EQ(layer->CreateBullet(10, 10), a);
    EXPECT_EQ(steps(), (std::vector<std::pair<int, int>>{{before + 2, 2}})) << "taken from the free list";
    layer->CreateBullet(20, 20);
    // The third wave call raised the mark to before + 3, but the entry only appears now, when a
    // third bullet really had to be made.
    EXPECT_EQ(steps(), (std::vector<std::pair<int, int>>{{before + 2, 2}, {before + 3, 3}}));
}

TEST_F(ObjectPoolTest, TrashGoesByKind) {
    BloodStreak2* streak = layer->CreateBloodStreak2(100, 100, 0, 50);
    BloodDrop* drop = layer->CreateBloodDrop(100, 100, 0, 50);
    // MoveToTrash gets no kind from the caller and must find the right pool from the object
    // itself. The drop's pool is checked too, as a mix-up would show there.
    layer->MoveToTrash(streak);
    EXPECT_EQ(Free(layer->View().pools.Get<BloodStreak2>()), 1);
    EXPECT_EQ(Free(layer->View().pools.Get<BloodDrop>()), 0);
    EXPECT_EQ(Active(layer->View().pools.Get<BloodDrop>()), 1);
    layer->MoveToTrash(drop);
    EXPECT_EQ(Free(layer->View().pools.Get<BloodDrop>()), 1);

    // Pieces owned by an explosion and objects of other kinds are not pooled.
    ZombieExplode* burst = layer->CreateZombieExplode(300, 200, 1, ZOMBIE_TYPE_NORMAL, 4);
    // A piece returns with its explosion, so trashing it alone must leave the group active and the
    // piece ticking. A null pointer is accepted and ignored.
    layer->MoveToTrash(burst->parts[0]);
    layer->MoveToTrash(nullptr);
    EXPECT_EQ(Active(layer->View().pools.Get<ZombieExplode>()), 1);
    EXPECT_TRUE(Scheduled(burst->parts[0]));

    // An object that is not active changes neither list.
    layer->ReleaseBloodDrop(drop);
    EXPECT_EQ(Free(layer->View().pools.Get<BloodDrop>()), 1);
    EXPECT_EQ(Active(layer->View().pools.Get<BloodDrop>()), 0);
}

// The trash needs no search: Take marks a new object with its set and kind, Activate gives it its node.
TEST_F(ObjectPoolTest, TrashGoesStraightToTheObjectsNode) {
    Bullet* a = layer->CreateBullet(10, 10);
    Bullet* b = layer->CreateBullet(20, 20);
    Bullet* c = layer->CreateBullet(30, 30);
    Explosion* blast = layer->CreateExplosion(1, 2, 0, 0);
    EXPECT_EQ(b->poolKind, PlayPools::KindIndex<Bullet>());
    EXPECT_EQ(blast->poolKind, PlayPools::KindIndex<Explosion>());
    // The literal numbers pin the place of these two kinds in the pool set; a change in the order
    // of kinds that moves either one fails here.
    EXPECT_EQ(PlayPools::KindIndex<Explosion>(), 13);
    EXPECT_EQ(PlayPools::KindIndex<BloodStreak2>(), 10);
    ASSERT_NE(b->poolNode, nullptr);
    layer->MoveToTrash(b);
    // Clearing the node on release is what makes the second MoveToTrash below harmless: a stale
    // node would point into a list the object has left.
    EXPECT_EQ(b->poolNode, nullptr);
    const auto& bullets = layer->View().pools.Get<Bullet>();
    // An assertion, because the head and tail are dereferenced next. Removing b from the middle
    // must leave a and c as the two ends.
    ASSERT_EQ(Active(bullets), 2);
    EXPECT_EQ(bullets.activeList.GetHead()->value, a);
    EXPECT_EQ(bullets.activeList.GetTail()->value, c);
    EXPECT_EQ(bullets.freeList.GetTail()->value, b);
    layer->MoveToTrash(b); // not active any more: nothing changes
    EXPECT_EQ(Active(bullets), 2);
    EXPECT_EQ(Free(bullets), 1);
    layer->MoveToTrash(blast);
    EXPECT_EQ(Free(layer->View().pools.Get<Explosion>()), 1);

    // Another set's object is not this one's to take.
    PlayPools other;
    // A fresh set of pools has the same kinds, so the kind alone can't decide; the set recorded in
    // the object has to match as well.
    EXPECT_FALSE(other.Trash(a));
    EXPECT_EQ(Active(bullets), 2);
    // Put into play by hand (no node), it is searched for.
    Bullet* byHand = layer->GetBulletFromFreeList();
    // The free list held only b, so this is b again, its node cleared by the release above.
    byHand->Setup(layer, -2);
    PlaySetup(*layer).PutInPlayByHand(byHand);
    layer->MoveToTrash(byHand);
    EXPECT_EQ(Active(bullets), 2);
    EXPECT_EQ(bullets.freeList.GetTail()->value, byHand);
}

TEST_F(ObjectPoolTest, ObjectsRetireThemselvesDuringPlay) {
    Play();
    Bullet* hit = layer->CreateBullet(500, 300);
    Molehill* gone = layer->CreateMolehill(-500, 100, 0); // wholly left of the screen
    Item* kept = layer->CreateItem(ITEM_LIFE);
    // The bullet is only flagged; it leaves play during the next step. The molehill needs no flag,
    // as its position alone retires it.
    hit->removeRequested = true;
    Step();
    EXPECT_TRUE(hit->inTrash);
    EXPECT_TRUE(gone->inTrash);
    // The item starts beyond the right edge, so being off the screen on that side must not retire
    // it.
    EXPECT_FALSE(kept->inTrash);
    EXPECT_EQ(Free(layer->View().pools.Get<Bullet>()), 1);
    EXPECT_EQ(Free(layer->View().pools.Get<Molehill>()), 1);
    EXPECT_EQ(Active(layer->View().pools.Get<Item>()), 1);
}

TEST_F(ObjectPoolTest, FreeAllObjectsEmptiesEveryPool) {
    // Emptying pools that hold nothing must be harmless too.
    layer->FreeAllObjects(); // nothing to do yet
    // The zombie is assembled by hand in three steps: take it, set it up, then put it in play.
    // Without the last step it would be in no active list and FreeAllObjects wouldn't find it.
    Zombie* zombie = layer->GetZombieFromFreeList();
    zombie->Setup(layer, -2, 5);
    PlaySetup(*layer).PutInPlayByHand(zombie);
    layer->CreateZombieHead(500, 300, 0, {1, 0}, ZOMBIE_TYPE_NORMAL, 2);
    layer->CreateExplosion(1, 2, 0, 0);
    layer->CreateBloodStreak2(1, 2, 0, 0);
    layer->CreateZombieExplode3(300, 200, -1, ZOMBIE_TYPE_FAST, 6);
    layer->FreeAllObjects();
    // No count can be negative, so a sum of 0 means that each of these lists is empty.
    EXPECT_EQ(Active(layer->View().pools.Get<Zombie>()) + Active(layer->View().pools.Get<ZombieHead>()) +
                  Active(layer->View().pools.Get<Explosion>()) +
                  Active(layer->View().pools.Get<BloodStreak2>()) +
                  Active(layer->View().pools.Get<ZombieExplode>()),
              0);
    // One object of each of the five kinds was in play, so five must now be free.
    EXPECT_EQ(Free(layer->View().pools.Get<Zombie>()) + Free(layer->View().pools.Get<ZombieHead>()) +
                  Free(layer->View().pools.Get<Explosion>()) + Free(layer->View().pools.Get<BloodStreak2>()) +
                  Free(layer->View().pools.Get<ZombieExplode>()),
              5);
    EXPECT_FALSE(Scheduled(zombie));
    EXPECT_EQ(zombie->legsSprite->getParent(), nullptr);
    auto* burst = layer->View().pools.Get<ZombieExplode>().freeList.GetHead()->value;
    // Freeing the group must also stop its pieces, which have schedules of their own.
    EXPECT_FALSE(Scheduled(burst->parts[8]));
    EXPECT_EQ(burst->parts[8]->GetBaseSprite(), nullptr); // zombie pieces pick their picture at launch
}

TEST_F(ObjectPoolTest, ZombieSetupClampsItsLayerAndSpeed) {
    Zombie* zombie = layer->GetZombieFromFreeList();
    // Layer 12 is beyond the last one, so 10 is used. The height of 165 fits 15 * (layer + 1), as
    // do the ground heights of 60 at layer 3 and 90 at layer 5 in the set-up test.
    zombie->Setup(layer, -2, 12);
    PlaySetup(*layer).PutInPlayByHand(zombie);
    EXPECT_EQ(zombie->layer, 10);
    EXPECT_FLOAT_EQ(zombie->GetPositionY(), 165 * wu);
    // The upper body is drawn one step in front of the legs, both within the same depth layer.
    EXPECT_EQ(zombie->GetBaseSprite()->getZOrder(), PlayLayer::GetZOrderForLayer(10) + 2);
    EXPECT_EQ(zombie->legsSprite->getZOrder(), PlayLayer::GetZOrderForLayer(10) + 1);
    struct Case {
        int level;
        float speed, walkCycle;
    };
    // The numbers fit a level clamped to 0 to 10, with speed 40 + 10 * level and a walk cycle of
    // 1.8 - 0.09 * level seconds. Level 12 thus acts as 10 (140 and 0.9), -3 as 0 (40 and 1.8),
    // and 5 gives 90 and 1.35.
    for (const Case& k : {Case{12, 140, 0.9f}, Case{-3, 40, 1.8f}, Case{5, 90, 1.35f}}) {
        zombie->SetSpeedLevel(k.level);
        EXPECT_FLOAT_EQ(zombie->speedX, k.speed * wu) << k.level;
        // The walk repeats for ever and has no useful length of its own, so the duration is read
        // from the action inside it.
        auto* walk = static_cast<engine::RepeatForever*>(zombie->walkUpperActions[ZOMBIE_TYPE_TOUGH]);
        EXPECT_NEAR(walk->getInnerAction()->getDuration(), k.walkCycle, 1e-5) << k.level;
    }
    // The flag is set before the type, so the hit points checked below are those of both together.
    zombie->isBombie = true;
    zombie->SetZombieType(ZOMBIE_TYPE_TOUGH);
    EXPECT_EQ(zombie->hitPoints, 225);
}

TEST_F(ObjectPoolTest, CollisionBoxIsDrawnOnThePlayLayerWhileInUse) {
    // Taken from the free list instead of through CreateBullet, because showCollisionBox has to be
    // set before Setup runs.
    Bullet* bullet = layer->GetBulletFromFreeList();
    bullet->showCollisionBox = true;
    bullet->Setup(layer, -2);
    PlaySetup(*layer).PutInPlayByHand(bullet);
    ASSERT_NE(bullet->collisionBox, nullptr);
    EXPECT_EQ(bullet->collisionBox->getParent(), layer);
    EXPECT_EQ(bullet->collisionBox->getZOrder(), 85);
    layer->ReleaseBullet(bullet);
    // The box lasts only while the bullet is in use; the pointer must be cleared so that a reused
    // bullet doesn't keep an old one.
    EXPECT_EQ(bullet->collisionBox, nullptr);
}

} // namespace
