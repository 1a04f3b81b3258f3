/*
 * Launches body-part explosions of zombies and of the player on a play layer, steps the game frame
 * by frame, and checks launch, bounces, rest, fading and reuse. A group is an explosion that owns
 * an array of parts. The tests create it through the layer, read its parts directly and look for
 * it in its pool's active list to learn whether it still lives. The table of styles holds the
 * expected ranges, and several tests run over it so that zombie and player bursts go through the
 * same checks. Launches vary within ranges, so speeds, turns and bounce counts are checked against
 * bounds, while ground lines and pictures are compared with definite values.
 */
#include "PartsAtRest.h"
#include "PlayFixture.h"

#include "Game/effects/Blood.h"
#include "Game/effects/BodyExplode.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <functional>
#include <string>

namespace gametest {
namespace {

constexpr engine::Color3B kPink{255, 178, 178};

bool SameColor(const engine::Color3B& a, const engine::Color3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class BodyExplodeTest : public PlayFixture {
protected:
    // Walks the active list of T's own pool and compares addresses only, so it also works for an
    // object that has already gone back to the pool.
    template <class T> bool IsActive(T* o) {
        for (auto it = layer->View().pools.Get<T>().activeList.GetHead(); it; it = it->next)
            if (it->value == o) return true;
        return false;
    }
    // The pools are kept by concrete type, so a base pointer must first be resolved to the zombie
    // or the player group. Overload resolution prefers this function for a BodyExplode pointer and
    // the template for the derived pointers, so the calls inside do not recurse.
    bool IsActive(BodyExplode* group) {
        if (auto* zombie = dynamic_cast<ZombieExplode*>(group)) return IsActive(zombie);
        return IsActive(static_cast<PlayerExplode*>(group));
    }
    bool Scheduled(GameObject* o) { return director.getScheduler().isScheduled(o); }
    // Steps until every part lies still; false if one is still flying after ten seconds.
    bool StepUntilAllRest(BodyExplode* group) {
        // 600 steps at 60 a second are the ten seconds; StepUntil gives -1 when they run out.
        return StepUntil([&] { return PartsAtRest(group); }, 600) != -1;
    }
    // Degrees between the part's flight and straight up, positive to the right.
    static float FromUpright(const BodyExplodePart* part) {
        // The arguments are x then y, the reverse of the usual order, so zero is straight up: a
        // velocity of (0, 1) gives 0 degrees, (1, 1) gives 45 and (-1, 1) gives -45.
        return std::atan2(part->velocity.x, part->velocity.y) * 57.29578f;
    }
};

// The three zombie styles and the player's burst, as launched and as they come to rest.
struct Contacts {
    int fewest, most; // ground contacts until a part rests
};
// One row of expectations. The turn is measured as a distance from launchAngle, so a row describes
// both sides at once: the player's 45 with a turn of 0 to 25 allows 20 to 70 degrees from upright.
struct Style {
    const char* name;
    std::function<BodyExplode*(PlayLayer*, float y)> create;
    int parts;
    float minSpeed, maxSpeed;   // wu/s
    float minTurn, maxTurn;     // degrees either side of the launch direction
    float launchAngle;          // of the launch direction, from upright
    Contacts first, body, blob; // part 0, parts 1-5, parts 6 on
    // Goes by index alone. A style with six parts never reaches blob, and the player's part 6,
    // which shows a body picture, is counted with the blobs; his body and blob ranges are equal,
    // so that makes no difference.
    Contacts ForPart(int i) const { return i == 0 ? first : i <= 5 ? body : blob; }
};

const Style kStyles[] = {
    {"Spawn",
     [](PlayLayer* l, float y) { return l->CreateZombieExplode(600, y, 0, ZOMBIE_TYPE_NORMAL, 4); },
     9,
     500,
     1000,
     0,
     25,
     0,
     {2, 4},
     {2, 4},
     {1, 1}},
    {"Spawn2",
     [](PlayLayer* l, float y) { return l->CreateZombieExplode2(600, y, 0, ZOMBIE_TYPE_FAST, 4); },
     6,
     125,
     250,
     25,
     50,
     0,
     {1, 1},
     {1, 1},
     {1, 1}},
    {"Spawn3",
     [](PlayLayer* l, float y) { return l->CreateZombieExplode3(600, y, 0, ZOMBIE_TYPE_TOUGH, 4); },
     9,
     1000,
     2000,
     0,
     40,
     0,
     {2, 4},
     {2, 4},
     {1, 1}},
    {"player",
     [](PlayLayer* l, float y) { return l->CreatePlayerExplode(160, y, 1); },
     10,
     300,
     500,
     0,
     25,
     45,
     {3, 5},
     {1, 2},
     {1, 2}},
};

TEST_F(BodyExplodeTest, EachStyleLaunchesItsPartsItsOwnWay) {
    for (const Style& s : kStyles) {
        // Four launches a style, to sample more of the range than one burst would.
        for (int round = 0; round < 4; ++round) {
            BodyExplode* group = s.create(layer, 300);
            ASSERT_EQ(group->partCount, s.parts) << s.name;
            for (int i = 0; i < group->partCount; ++i) {
                const BodyExplodePart* part = group->parts[i];
                // Dividing by Wu() turns the layer's units back into the wu/s of the table.
                const float speed = part->velocity.length() / Wu();
                EXPECT_GE(speed, s.minSpeed - 1e-2f) << s.name << " " << i;
                EXPECT_LE(speed, s.maxSpeed + 1e-2f) << s.name << " " << i;
                const float turn = std::abs(FromUpright(part) - s.launchAngle);
                EXPECT_GE(turn, s.minTurn - 1e-3f) << s.name << " " << i;
                EXPECT_LE(turn, s.maxTurn + 1e-3f) << s.name << " " << i;
                EXPECT_TRUE(part->isFlying);
                EXPECT_FALSE(part->isDone);
            }
            // The contacts are counted only after the whole group rests, since a part still in the
            // air could add more.
            ASSERT_TRUE(StepUntilAllRest(group)) << s.name;
            for (int i = 0; i < group->partCount; ++i) {
                const BodyExplodePart* part = group->parts[i];
                EXPECT_GE(part->bounceCount, s.ForPart(i).fewest) << s.name << " " << i;
                EXPECT_LE(part->bounceCount, s.ForPart(i).most) << s.name << " " << i;
                EXPECT_EQ(part->rotationSpeed, 0) << s.name << " " << i;
            }
            layer->FreeAllObjects();
            player->Setup(layer, -1);
        }
    }
}

// Spinning along the flight for the first and third styles; the second tilts and spins either way.
TEST_F(BodyExplodeTest, PartsSpinTheWayTheyFly) {
    // Ten rounds, because spin and direction differ from launch to launch.
    for (int round = 0; round < 10; ++round) {
        for (int style : {1, 3}) {
            ZombieExplode* group = style == 1
                                       ? layer->CreateZombieExplode(600, 300, 0, ZOMBIE_TYPE_NORMAL, 3)
                                       : layer->CreateZombieExplode3(600, 300, 0, ZOMBIE_TYPE_NORMAL, 3);
            for (int i = 0; i < group->partCount; ++i) {
                const BodyExplodePart* part = group->parts[i];
                EXPECT_GE(std::abs(part->rotationSpeed), 50);
                EXPECT_LT(std::abs(part->rotationSpeed), 250);
                // Compares signs: a part flying left must have a negative spin, one flying right a
                // positive spin.
                EXPECT_EQ(part->rotationSpeed > 0, part->velocity.x > 0);
            }
        }
        // Here only the sizes of spin and tilt are checked, not that the spin agrees with the
        // flight.
        ZombieExplode* tilted = layer->CreateZombieExplode2(600, 300, 0, ZOMBIE_TYPE_NORMAL, 3);
        for (int i = 0; i < tilted->partCount; ++i) {
            BodyExplodePart* part = tilted->parts[i];
            EXPECT_GE(std::abs(part->rotationSpeed), 100);
            EXPECT_LT(std::abs(part->rotationSpeed), 200);
            EXPECT_LE(std::abs(part->GetRotation()), 45);
        }
    }
}

// However deep below, a part is on its line from its first frame and never sinks under it.
TEST_F(BodyExplodeTest, PartsLaunchedBelowTheirLineLandAtOnceExactlyOnIt) {
    for (const Style& s : kStyles) {
        BodyExplode* group = s.create(layer, -200 * Wu());
        // One line serves for the whole group, as its parts share a depth layer. The comparisons
        // below are exact, so a part has to be set onto the line, not merely brought near it.
        const float ground = group->parts[0]->groundY;
        Step();
        for (int i = 0; i < group->partCount; ++i)
            EXPECT_EQ(group->parts[i]->GetPositionY(), ground) << s.name << " " << i;
        // Goes on until the group leaves its pool, so bounces, rest and fading are covered as well
        // as the landing.
        ASSERT_NE(StepUntil([&] {
                      for (int i = 0; i < group->partCount; ++i)
                          EXPECT_GE(group->parts[i]->GetPositionY(), ground) << s.name << " " << i;
                      return !IsActive(group);
                  }),
                  -1)
            << s.name;
    }
}

// The ground line and z-order of the part's depth layer; the player's always layer 5.
TEST_F(BodyExplodeTest, PartsLieOnTheGroundLineOfTheirLayer) {
    // The line rises 5 wu a layer from 65: depth 0 lies at 65, depth 4 at 85 and depth 10 at 115.
    for (int depth : {0, 4, 10}) {
        ZombieExplode* group = layer->CreateZombieExplode(500, 300, 0, ZOMBIE_TYPE_NORMAL, depth);
        ASSERT_TRUE(StepUntilAllRest(group));
        for (int i = 0; i < group->partCount; ++i) {
            EXPECT_FLOAT_EQ(group->parts[i]->GetPositionY(), (65 + 5 * depth) * Wu()) << depth;
            EXPECT_EQ(group->parts[i]->GetBaseSprite()->getZOrder(), PlayLayer::GetZOrderForLayer(depth));
        }
    }
    // The same formula gives the player's line: 65 + 5 * 5 = 90.
    PlayerExplode* burst = layer->CreatePlayerExplode(160, 220, 1);
    ASSERT_TRUE(StepUntilAllRest(burst));
    for (int i = 0; i < burst->partCount; ++i) {
        EXPECT_FLOAT_EQ(burst->parts[i]->GetPositionY(), 90 * Wu()) << i;
        EXPECT_EQ(burst->parts[i]->GetBaseSprite()->getZOrder(), PlayLayer::GetZOrderForLayer(5)) << i;
    }
}

TEST_F(BodyExplodeTest, EachPartShowsItsPictureFlipped) {
    for (int type = 0; type < kZombieTypeCount; ++type) {
        ZombieExplode* group = layer->CreateZombieExplode(500, 300, 0, EZombieType(type), 2);
        for (int i = 0; i < 9; ++i) {
            // File names count from 1 while types and parts count from 0: type 0, part 0 is
            // zombie1_part1.psd. Parts 0 to 5 are body pictures, 6 to 8 blood drops.
            const std::string frame =
                i <= 5 ? "zombie" + std::to_string(type + 1) + "_part" + std::to_string(i + 1) + ".psd"
                       : "fx_blooddrop.psd";
            EXPECT_TRUE(group->parts[i]->IsFrameDisplayed(frame)) << frame;
            EXPECT_TRUE(group->parts[i]->GetBaseSprite()->isFlipX()) << frame;
        }
    }
    PlayerExplode* burst = layer->CreatePlayerExplode(160, 220, 1);
    for (int i = 0; i < 10; ++i) {
        // The player has seven body pictures, one more than a zombie, so his drops begin at part
        // 7.
        const std::string frame =
            i <= 6 ? "player_part" + std::to_string(i + 1) + ".psd" : "fx_blooddrop.psd";
        EXPECT_TRUE(burst->parts[i]->IsFrameDisplayed(frame)) << frame;
        EXPECT_TRUE(burst->parts[i]->GetBaseSprite()->isFlipX()) << frame;
    }
}

// However long one part lingers, the group lives as long as a part has not faded, and no longer.
TEST_F(BodyExplodeTest, AGroupLivesExactlyUntilItsLastPartHasFaded) {
    for (const Style& s : kStyles) {
        BodyExplode* group = s.create(layer, 300);
        // The last part but one, so that a group which watched only its final part would end too
        // early and fail here.
        BodyExplodePart* lingering = group->parts[group->partCount - 2];
        lingering->groundTimer = 14;
        // wasLeft holds the previous frame's answer. sawItAlone keeps the test from passing
        // without the lingering part ever having been the only one left.
        bool wasLeft = true, sawItAlone = false;
        float seconds = 0;
        const int frames = StepUntil(
            [&] {
                seconds += 1.0f / 60;
                int left = 0;
                for (int i = 0; i < group->partCount; ++i)
                    left += !group->parts[i]->isDone;
                const bool alive = IsActive(group);
                if (left) {
                    EXPECT_TRUE(alive) << s.name << " at " << seconds << " s: a part is still there";
                }
                // The group has one frame's grace: in the frame its last part is done it may be
                // alive or gone, but in the next it must be gone.
                if (!wasLeft) {
                    EXPECT_FALSE(alive) << s.name << " at " << seconds << " s: every part had faded";
                }
                sawItAlone = sawItAlone || (alive && left == 1 && !lingering->isDone);
                wasLeft = left > 0;
                return !alive;
            },
            1800);
        // 1800 steps are 30 seconds, ample for a part that waits 14 on the ground.
        ASSERT_NE(frames, -1) << s.name;
        EXPECT_TRUE(sawItAlone) << s.name;
        EXPECT_GT(seconds, 14) << s.name;
        EXPECT_FALSE(Scheduled(lingering)) << s.name;
        EXPECT_FALSE(Scheduled(group)) << s.name;
    }
}

// The pink stays on every part to the end; the next explosion of the same group and parts is white again.
TEST_F(BodyExplodeTest, TheBombieTintLastsTheWholeExplosionAndGoesOnReuse) {
    ZombieExplode* bombie = layer->CreateZombieExplode3(600, 300, 0, ZOMBIE_TYPE_NORMAL, 3);
    // The tint is set after creation, since creating a group resets it, as the reuses below check.
    bombie->SetBombieExplode();
    EXPECT_TRUE(bombie->isBombie);
    ASSERT_NE(StepUntil(
                  [&] {
                      if (!IsActive(bombie)) return true;
                      for (int i = 0; i < bombie->partCount; ++i)
                          EXPECT_TRUE(SameColor(bombie->parts[i]->GetBaseSprite()->getColor(), kPink)) << i;
                      return false;
                  },
                  900),
              -1);

    struct Reuse {
        const char* what;
        std::function<ZombieExplode*()> create;
    };
    // Each case keeps the zombie type, so the sprites that were pink are the ones shown again.
    const Reuse reuses[] = {
        {"same style and set",
         [&] { return layer->CreateZombieExplode3(600, 300, 0, ZOMBIE_TYPE_NORMAL, 3); }},
        {"first style", [&] { return layer->CreateZombieExplode(600, 300, 0, ZOMBIE_TYPE_NORMAL, 3); }},
        {"second style", [&] { return layer->CreateZombieExplode2(600, 300, 0, ZOMBIE_TYPE_NORMAL, 3); }},
    };
    for (const Reuse& r : reuses) {
        ZombieExplode* again = r.create();
        // Without the same group coming back, the white below would prove nothing about reuse.
        ASSERT_EQ(again, bombie) << r.what;
        EXPECT_FALSE(again->isBombie) << r.what;
        for (int i = 0; i < again->partCount; ++i) {
            EXPECT_TRUE(SameColor(again->parts[i]->GetBaseSprite()->getColor(), engine::kWhite))
                << r.what << i;
            EXPECT_EQ(again->parts[i]->GetBaseSprite()->getOpacity(), 255) << r.what << i;
        }
        // Tints and releases the group again so that the next case also starts from a pink one,
        // this time released in mid-explosion and not after fading.
        again->SetBombieExplode();
        layer->ReleaseZombieExplode(again);
    }
}

// A group used for nine parts and then for six leaves the last three off the layer and unscheduled; the
// player's parts keep their pictures between bursts and come back opaque.
TEST_F(BodyExplodeTest, AReusedGroupShowsOnlyThePartsItLaunches) {
    ZombieExplode* group = layer->CreateZombieExplode(600, 300, 0, ZOMBIE_TYPE_FAST, 2);
    // A third of a second in flight, so the release interrupts parts that are on the layer and
    // scheduled.
    Step(20);
    layer->ReleaseZombieExplode(group);
    ASSERT_EQ(layer->CreateZombieExplode2(600, 300, 0, ZOMBIE_TYPE_FAST, 2), group);
    EXPECT_EQ(group->partCount, 6);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Scheduled(group->parts[i]), i < 6) << i;
        engine::Sprite* sprite = group->parts[i]->GetBaseSprite();
        // A part left out may have no sprite at all, hence the null check before its parent is
        // read.
        EXPECT_EQ(sprite && sprite->getParent() == layer, i < 6) << i;
    }
    // The blobs hold a sprite for each zombie type; none of them may stay attached, not just the
    // one last shown.
    for (int k = 0; k < kZombieTypeCount; ++k)
        for (int i = 6; i < 9; ++i)
            EXPECT_EQ(group->GetPart(i)->spritesByZombieType[k]->getParent(), nullptr);

    PlayerExplode* burst = layer->CreatePlayerExplode(160, 220, 1);
    // Kept from the first burst to show that the second uses the very same sprite, which faded to
    // 0 in between.
    engine::Sprite* head = burst->parts[0]->GetBaseSprite();
    ASSERT_NE(StepUntil([&] { return !IsActive(burst); }, 900), -1);
    EXPECT_EQ(burst->parts[0]->GetBaseSprite(), head);
    EXPECT_EQ(head->getOpacity(), 0);
    ASSERT_EQ(layer->CreatePlayerExplode(160, 220, 1), burst);
    EXPECT_EQ(head->getParent(), layer);
    EXPECT_EQ(head->getOpacity(), 255);
}

// The player's last life: his pieces fly right and up from where he stood, and his blood falls to the ground
// about his boots, the long splashes flying until they get there.
TEST_F(BodyExplodeTest, ThePlayersDeathBurstsIntoPartsAndBlood) {
    // With one life left, the next damage is the fatal one.
    player->lives = 1;
    // Position and ground are taken before the damage, as the values the burst and the blood are
    // measured against.
    const engine::Vec2 at = player->GetPosition();
    const float ground = at.y - 0.3f * player->GetSizeY();
    player->TakeDamage();
    PlayerExplode* burst = layer->View().pools.Get<PlayerExplode>().activeList.GetHead()->value;
    EXPECT_EQ(burst->partCount, 10);
    EXPECT_EQ(burst->GetPosition(), at);
    // Both components are positive because 45 degrees with at most 25 either way stays between 20
    // and 70 from upright.
    for (int i = 0; i < burst->partCount; ++i) {
        EXPECT_GT(burst->parts[i]->velocity.x, 0) << i;
        EXPECT_GT(burst->parts[i]->velocity.y, 0) << i;
    }
    // One step comes before the count, because a long streak that starts on or below its line is
    // gone after it.
    Step();
    EXPECT_EQ(Active(layer->View().pools.Get<BloodStreak2>()), 11) << "none starts on or below its line";
    // A reference to the live list, so each later walk sees the drops active at that moment.
    const auto& drops = layer->View().pools.Get<BloodDrop>().activeList;
    ASSERT_NE(StepUntil(
                  [&] {
                      for (auto it = drops.GetHead(); it; it = it->next)
                          if (!it->value->isOnGround) return false;
                      return true;
                  },
                  120),
              -1);
    for (auto it = drops.GetHead(); it; it = it->next) {
        EXPECT_LT(it->value->GetPositionY(), at.y);
        EXPECT_NEAR(it->value->GetPositionY(), ground, 10 * Wu());
    }
    EXPECT_GT(burst->parts[0]->GetPositionX(), at.x);
    EXPECT_TRUE(IsActive(burst));
}

} // namespace
} // namespace gametest
