// What a pellet hits: the zombie first on its path, the nearer depth layer of two drawn on top of each
// other, heads before zombies on their layer, items only when nothing else is hit; the shot's bookkeeping
// for its multi-kill; and the zombies that reach the player.
#include "PlayFixture.h"
#include "ScoreWatch.h"
#include "ShotFirer.h"
#include "TraceRecorder.h"
#include "ZombieMaker.h"

#include "Game/objects/Item.h"
#include "Game/objects/Player.h"
#include "Game/trace/GameTrace.h"

#include <gtest/gtest.h>

#include <numeric>

namespace gametest {
namespace {

using engine::Vec2;

class HitsTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        manager()->FreeAllTextMessages();
        trace.Listen();
    }
    const ShotTally& Shot() { return layer->View().shot; }
    Item* ItemAt(int kind, engine::Vec2 p) {
        Item* item = layer->CreateItem(kind);
        item->SetPosition(p);
        return item;
    }

public: // the contact cases name them
    Zombie* AWalker() { return zombies.WalkerAt(600, 300, 4, 100); }
    Zombie* ABombie() { return zombies.Bombie(); }
    Zombie* AThrownOne() { return zombies.Throwing(); }

    ZombieMaker zombies{layer};
    ShotFirer shots{layer};
    TraceRecorder trace;
    ScoreWatch scores{layer, trace};
};

// Along the path the first zombie is hit; of two on the same spot (closer than a tenth of a width) the
// nearer depth layer, whichever stands nearer the gun or first in the list.
TEST_F(HitsTest, APelletHitsTheFirstZombieOnItsPathOrTheNearerLayerOfTwoOnOneSpot) {
    const float y = 300;
    const struct Case {
        const char* name;
        float xA;
        int layerA;
        float xB; // B is added first when `bFirst`
        int layerB;
        bool bFirst;
        char expected;
    } cases[] = {
        {"apart, nearer first in the list", 500, 4, 800, 4, false, 'A'},
        {"apart, nearer last in the list", 500, 4, 800, 4, true, 'A'},
        {"apart, the farther on a nearer layer", 500, 8, 800, 1, false, 'A'},
        {"one spot, the nearer layer behind", 595, 6, 600, 2, false, 'B'},
        {"one spot, the nearer layer behind, listed first", 595, 6, 600, 2, true, 'B'},
        {"one spot, one layer: the nearer the gun", 595, 4, 600, 4, true, 'A'},
    };
    for (const Case& c : cases) {
        Clear();
        Zombie *a = nullptr, *b = nullptr;
        if (c.bFirst) b = zombies.WalkerAt(c.xB, y, c.layerB, 100);
        a = zombies.WalkerAt(c.xA, y, c.layerA, 100);
        if (!c.bFirst) b = zombies.WalkerAt(c.xB, y, c.layerB, 100);
        ASSERT_LT(5, 0.1f * a->GetSizeX()) << "595 and 600 stand on one spot";
        Bullet* pellet = shots.Level(y + 20, 100, 1000);
        Vec2 hit;
        float distance = -1;
        Zombie* target = layer->GetZombieToDamage(pellet, hit, distance);
        Zombie* expected = c.expected == 'A' ? a : b;
        ASSERT_EQ(target, expected) << c.name;
        EXPECT_FLOAT_EQ(hit.x, expected->GetPositionX()) << c.name;
        EXPECT_FLOAT_EQ(hit.y, y + 20) << c.name;
        EXPECT_FLOAT_EQ(distance, 1000 - expected->GetPositionX()) << c.name;

        layer->CheckCollisions();
        EXPECT_TRUE(shots.Spent(pellet)) << c.name;
        EXPECT_LT(expected->hitPoints, 100) << c.name;
        EXPECT_EQ((expected == a ? b : a)->hitPoints, 100) << c.name << ": one pellet, one zombie";
    }
}

// A walker is hit only once the pellet is past it, even where the path's line would cross it further on.
TEST_F(HitsTest, AWalkerIsHitOnlyOnceThePelletIsPastIt) {
    const struct {
        float tipPastZombie;
        bool hit;
    } cases[] = {{-1, false}, {0, false}, {1, true}};
    for (const auto& c : cases) {
        Clear();
        Zombie* zombie = zombies.WalkerAt(600, 300);
        Bullet* pellet = shots.Pellet({100, 200}, {600 + c.tipPastZombie, 250});
        Vec2 hit;
        float distance = 0;
        EXPECT_EQ(layer->GetZombieToDamage(pellet, hit, distance) != nullptr, c.hit) << c.tipPastZombie;
        layer->CheckCollisions();
        EXPECT_EQ(shots.Spent(pellet), c.hit) << c.tipPastZombie;
        EXPECT_EQ(zombie->IsDead(), c.hit) << c.tipPastZombie;
    }
}

// The zombie is as tall as its collision height, centred on its y.
TEST_F(HitsTest, AWalkerIsAsTallAsItsCollisionHeight) {
    Zombie* zombie = zombies.WalkerAt(600, 300, 4, 100);
    const float half = zombie->GetCollisionHeight() / 2;
    for (const auto& [dy, hit] :
         {std::pair{half - 1, true}, {-half + 1, true}, {half + 1, false}, {-half - 1, false}}) {
        Vec2 at;
        float distance = 0;
        EXPECT_EQ(layer->GetZombieToDamage(shots.Level(300 + dy, 100, 700), at, distance) == zombie, hit)
            << dy;
    }
}

// A thrown zombie is a circle, hit where the path first enters it, and only while it is on screen.
TEST_F(HitsTest, AThrownZombieIsHitWhereThePathEntersItsCircle) {
    Zombie* zombie = zombies.Throwing();
    zombie->SetPosition({700, 400});
    const float r = zombie->GetThrowingZombieRadius();
    ASSERT_GT(r, 0);
    Bullet* pellet = shots.Level(400, 100, 700 + 2 * r);
    Vec2 hit;
    float distance = 0;
    ASSERT_EQ(layer->GetZombieToDamage(pellet, hit, distance), zombie);
    EXPECT_NEAR(hit.x, 700 - r, 0.01f);
    EXPECT_NEAR(hit.y, 400, 0.01f);
    EXPECT_NEAR(distance, 3 * r, 0.01f);

    Clear();
    Zombie* offScreen = zombies.Throwing();
    offScreen->SetPosition({W() + r / 2, 400});
    EXPECT_EQ(layer->GetZombieToDamage(shots.Level(400, 100, W() - 1), hit, distance), nullptr);
}

// Touching down, a falling zombie is hit where it is drawn (its falling y), not at its position.
TEST_F(HitsTest, AFallingZombieIsHitWhereItIsDrawn) {
    Zombie* zombie = zombies.Falling(700);
    const float half = zombie->GetCollisionHeight() / 2;
    ASSERT_NE(StepUntil(
                  [&] {
                      return zombie->IsFalling() &&
                             zombie->GetFallingZombiePositionY() - zombie->GetPositionY() > half;
                  },
                  240),
              -1);
    ASSERT_FALSE(zombie->IsLanding());
    const float drawn = zombie->GetFallingZombiePositionY();
    Vec2 hit;
    float distance = 0;
    EXPECT_EQ(layer->GetZombieToDamage(shots.Level(drawn + half - 1, 100, 1000), hit, distance), zombie);
    EXPECT_EQ(layer->GetZombieToDamage(shots.Level(zombie->GetPositionY(), 100, 1000), hit, distance),
              nullptr);
    EXPECT_EQ(layer->GetZombieToDamage(shots.Level(drawn + half - 1, 100, 690), hit, distance), nullptr)
        << "the path must reach it";
}

// A head and a zombie on one pellet: the zombie only from a strictly nearer depth layer.
TEST_F(HitsTest, AHeadTakesThePelletUnlessTheZombieIsOnANearerLayer) {
    const struct {
        int zombieLayer, headLayer;
        bool zombieHit;
    } cases[] = {{2, 5, true}, {5, 5, false}, {7, 5, false}};
    for (const auto& c : cases) {
        Clear();
        Zombie* zombie = zombies.WalkerAt(600, 300, c.zombieLayer, 100);
        ZombieHead* head = zombies.HeadAt(800, 320, c.headLayer);
        const float headHitPoints = head->hitPoints;
        shots.NewShot();
        Bullet* pellet = shots.Level(320, 100, 1000);
        layer->CheckCollisions();
        EXPECT_TRUE(shots.Spent(pellet));
        EXPECT_EQ(zombie->hitPoints < 100, c.zombieHit) << c.zombieLayer << " " << c.headLayer;
        EXPECT_EQ(head->hitPoints < headHitPoints, !c.zombieHit) << c.zombieLayer << " " << c.headLayer;
        EXPECT_EQ(Shot().pelletsLeft, c.zombieHit ? 4 : 5) << "a pellet in a head is not counted down";
    }
}

// Of two heads on a path the one farther from the playfield's corner; of two on one spot the nearer layer.
// A head that fades is never hit; a head is hit where the path enters it.
TEST_F(HitsTest, HeadsAreChosenByTheirDistanceFromTheCornerOrTheirLayer) {
    const float r = ZombieHead::GetRadius();
    ZombieHead* near = zombies.HeadAt(500, 300, 6);
    ZombieHead* far = zombies.HeadAt(800, 300, 2);
    Vec2 hit;
    float distance = 0;
    EXPECT_EQ(layer->GetZombieHeadToDamage(shots.Level(300, 100, 1000), hit, distance), far);
    EXPECT_NEAR(hit.x, 800 - r, 0.01f);
    EXPECT_NEAR(distance, Vec2(800 - r, 300).length(), 0.01f);

    ZombieHead* overNear = zombies.HeadAt(500 + 0.2f * r, 300, 3);
    far->lieTime = 0; // fading out
    EXPECT_EQ(layer->GetZombieHeadToDamage(shots.Level(300, 100, 1000), hit, distance), overNear);
    overNear->layer = 6;
    EXPECT_EQ(layer->GetZombieHeadToDamage(shots.Level(300, 100, 1000), hit, distance), overNear)
        << "one layer: the farther from the corner";
    overNear->layer = 7;
    EXPECT_EQ(layer->GetZombieHeadToDamage(shots.Level(300, 100, 1000), hit, distance), near);
}

// Whatever takes the pellet, nothing behind it is collected; an item alone is.
TEST_F(HitsTest, NothingBehindAHitIsCollected) {
    const struct {
        const char* name;
        bool zombie, head;
    } cases[] = {{"zombie", true, false}, {"head", false, true}, {"nothing else", false, false}};
    for (const auto& c : cases) {
        Clear();
        if (c.zombie) zombies.WalkerAt(500, 400, 4, 100);
        if (c.head) zombies.HeadAt(500, 400);
        Item* item = ItemAt(ITEM_BONUS_POINTS1, {800, 400});
        const int score = scores.Score();
        Bullet* pellet = shots.Level(400, 100, 1000);
        layer->CheckCollisions();
        EXPECT_TRUE(shots.Spent(pellet)) << c.name;
        const bool collected = !c.zombie && !c.head;
        EXPECT_EQ(item->isFadingOut, collected) << c.name;
        EXPECT_EQ(scores.Score() - score, collected ? 15 : 0) << c.name;
    }
}

TEST_F(HitsTest, AMissLeavesThePelletFlying) {
    zombies.WalkerAt(600, 300);
    zombies.HeadAt(600, 700);
    ItemAt(ITEM_LIFE, {1100, 600});
    Bullet* pellet = shots.Level(100, 100, 1000);
    layer->CheckCollisions();
    EXPECT_FALSE(shots.Spent(pellet));
}

// An item is hit inside twice its own radius, and only while the pellet is on screen.
TEST_F(HitsTest, AnItemIsHitWithinTwiceItsRadius) {
    Item* item = ItemAt(ITEM_GRENADE, {700, 500});
    const float r = 2 * item->GetCollisionRadius();
    float distance = 0;
    EXPECT_EQ(layer->GetItemToDamage(shots.Level(500 + r - 1, 100, 1000), distance), item);
    EXPECT_NEAR(distance, Vec2(700 - std::sqrt(2 * r - 1), 500 + r - 1).length(), 0.5f);
    EXPECT_EQ(layer->GetItemToDamage(shots.Level(500 + r + 1, 100, 1000), distance), nullptr);
    Bullet* gone = shots.Pellet({100, 500}, {W() + 10, 500});
    EXPECT_EQ(layer->GetItemToDamage(gone, distance), nullptr) << "a pellet that never was on screen";
    item->FadeOut();
    EXPECT_EQ(layer->GetItemToDamage(shots.Level(500, 100, 1000), distance), nullptr) << "collected already";
}

// What each item gives: 5 points always, 10 more (with their text) for bonus points or a full supply.
TEST_F(HitsTest, CollectingAnItemGivesItsPointsAndItsSupply) {
    const struct Case {
        const char* name;
        int kind;
        int lives, shells, grenades; // the player's before
        int points;
        const char* text; // at the item, or null
    } cases[] = {
        {"life, lives full", ITEM_LIFE, 3, 3, 0, 15, "+10"},
        {"life, one lost", ITEM_LIFE, 2, 3, 0, 5, nullptr},
        {"shells, one short of full", ITEM_BULLET, 3, 2, 0, 15, "+10"},
        {"shells, two short", ITEM_BULLET, 3, 1, 0, 5, nullptr},
        {"points 1", ITEM_BONUS_POINTS1, 3, 3, 0, 15, "+10"},
        {"points 2", ITEM_BONUS_POINTS2, 3, 3, 0, 30, "+25"},
        {"points 3", ITEM_BONUS_POINTS3, 3, 3, 0, 55, "+50"},
        {"points 4", ITEM_BONUS_POINTS4, 3, 3, 0, 80, "+75"},
        {"grenade, pockets full", ITEM_GRENADE, 3, 3, 5, 15, "+10"},
        {"grenade, room", ITEM_GRENADE, 3, 3, 4, 5, nullptr},
    };
    for (const Case& c : cases) {
        Clear();
        manager()->FreeAllTextMessages();
        audio().clearRecord();
        player->lives = c.lives;
        player->shells = c.shells;
        player->grenades = c.grenades;
        const Vec2 at(800, 450);
        Item* item = ItemAt(c.kind, at);
        const int score = scores.Score();
        shots.Level(450, 100, 1000);
        layer->CheckCollisions();
        EXPECT_EQ(scores.Score() - score, c.points) << c.name;
        EXPECT_TRUE(item->isFadingOut) << c.name;
        EXPECT_EQ(PlayCount("item_pickup"), 1) << c.name;
        const std::vector<ScoreWatch::Text> texts = scores.Texts();
        ASSERT_EQ(texts.size(), c.text ? 1u : 0u) << c.name;
        if (c.text) {
            EXPECT_EQ(texts[0].text, c.text) << c.name;
            EXPECT_EQ(texts[0].at, at) << c.name;
        }
    }
    // The supply itself is the player's: a life at full lives still raises the limit.
    Clear();
    ItemAt(ITEM_LIFE, {800, 450});
    shots.Level(450, 100, 1000);
    layer->CheckCollisions();
    EXPECT_EQ(player->maxLives, 4);
}

// Five pellets, three kills: one multi-kill check with 3 once the fifth is decided, by a hit or by
// leaving the screen, and no second one for a stray pellet of an earlier shot.
TEST_F(HitsTest, AShotIsCheckedForItsMultiKillOnceItsFifthPelletIsDecided) {
    const std::vector<std::string> triple = {"multi 100"};
    for (const bool exitsFirst : {false, true}) {
        Clear();
        trace.events.clear();
        shots.NewShot();
        for (float x : {500.0f, 700.0f, 900.0f}) {
            zombies.WalkerAt(x, 300);
            shots.Level(300, x - 50, x + 50);
        }
        if (exitsFirst) {
            layer->OnBulletExitScreen(nullptr);
            layer->OnBulletExitScreen(nullptr);
            EXPECT_TRUE(scores.Bonuses().empty());
        }
        layer->CheckCollisions();
        EXPECT_EQ(Shot().kills, 3);
        EXPECT_EQ(layer->View().counters.criticalKills, 0) << "none of them near the player";
        if (!exitsFirst) {
            EXPECT_EQ(Shot().pelletsLeft, 2);
            EXPECT_TRUE(scores.Bonuses().empty()) << "two pellets still fly";
            layer->OnBulletExitScreen(nullptr);
            EXPECT_TRUE(scores.Bonuses().empty());
            layer->OnBulletExitScreen(nullptr);
        }
        EXPECT_EQ(scores.Bonuses(), triple) << exitsFirst;
        layer->OnBulletExitScreen(nullptr);
        EXPECT_EQ(scores.Bonuses(), triple) << "a stray pellet does not check the shot again";
    }
}

// A hit that does not kill counts the pellet down but is no critical kill, and a thrown zombie's kill
// counts like any other.
TEST_F(HitsTest, OnlyKillsCountForTheShot) {
    shots.NewShot();
    zombies.WalkerAt(600, 300, 4, 100);
    Zombie* thrown = zombies.Throwing();
    thrown->SetPosition({900, 500});
    thrown->hitPoints = 1;
    shots.Level(300, 550, 650);
    shots.Level(500, 800, 1000);
    layer->CheckCollisions();
    EXPECT_EQ(Shot().pelletsLeft, 3);
    EXPECT_EQ(Shot().kills, 1);
    EXPECT_TRUE(thrown->IsDead());
    EXPECT_TRUE(scores.Bonuses().empty());
}

// Close to the player a pellet that only wounds is no critical kill; the one that kills is.
TEST_F(HitsTest, OnlyAKillCloseToThePlayerIsCritical) {
    const float x = player->GetPositionX() + 60 * Wu();
    Zombie* zombie = zombies.WalkerAt(x, 300, 4, 100);
    shots.NewShot();
    shots.Level(300, x - 20, x + 20);
    layer->CheckCollisions();
    ASSERT_FALSE(zombie->IsDead());
    EXPECT_TRUE(scores.Bonuses().empty());

    zombie->hitPoints = 1;
    shots.Level(300, x - 20, x + 20);
    layer->CheckCollisions();
    ASSERT_TRUE(zombie->IsDead());
    EXPECT_EQ(scores.Bonuses(), (std::vector<std::string>{"critical 10"}));
}

// A pellet spent this frame is not looked at again before it retires.
TEST_F(HitsTest, ASpentPelletHitsOnce) {
    Zombie* zombie = zombies.WalkerAt(600, 300, 4, 100);
    shots.Level(300, 100, 1000);
    layer->CheckCollisions();
    const float left = zombie->hitPoints;
    layer->CheckCollisions();
    EXPECT_EQ(zombie->hitPoints, left);
}

// A walker reaches the player strictly left of his x + 0.15 of his width: it blows up on him, with the
// debug line. Zombies in the air or thrown in do not, and nothing reaches a dead player.
TEST_F(HitsTest, AZombieReachesThePlayerStrictlyInsideHisReach) {
    const float reach = player->GetPositionX() + 0.15f * player->GetSizeX();
    const struct Case {
        const char* name;
        Zombie* (HitsTest::*make)();
        float dx;
        bool contact;
    } cases[] = {
        {"a walker just inside", &HitsTest::AWalker, -1, true},
        {"a walker exactly at the reach", &HitsTest::AWalker, 0, false},
        {"a walker just outside", &HitsTest::AWalker, 1, false},
        {"a bombie about to jump in", &HitsTest::ABombie, -1, false},
        {"a thrown zombie", &HitsTest::AThrownOne, -1, false},
    };
    for (const Case& c : cases) {
        Clear();
        Zombie* zombie = (this->*c.make)();
        zombie->SetPositionX(reach + c.dx);
        testing::internal::CaptureStdout();
        layer->CheckCollisions();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(zombie->state == Zombie::ZOMBIE_STATE_EXPLODED, c.contact) << c.name;
        EXPECT_EQ(player->lives, c.contact ? 2 : 3) << c.name;
        EXPECT_EQ(out, c.contact ? "m_pPlayer->TakeDamage() in CGame::CheckCollision\n" : "") << c.name;
    }
}

// Two walkers at him with one life left: the first kills him, the second blows up on no one.
TEST_F(HitsTest, NothingReachesADeadPlayer) {
    const float x = player->GetPositionX();
    for (int lives : {3, 1}) {
        Clear();
        player->lives = lives;
        Zombie* first = AWalker();
        Zombie* second = AWalker();
        first->SetPositionX(x);
        second->SetPositionX(x);
        testing::internal::CaptureStdout();
        layer->CheckCollisions();
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(first->IsDead()) << lives;
        EXPECT_EQ(second->IsDead(), lives > 1) << lives;
        EXPECT_EQ(player->lives, lives > 1 ? 1 : 0) << lives;
        testing::internal::CaptureStdout();
        layer->CheckCollisions();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << lives;
    }
}

// The trace: the item collected, each of its points as a score event, and the kill report's fields.
TEST_F(HitsTest, TheTraceCarriesEveryPointAndTheKillReports) {
    ItemAt(ITEM_BONUS_POINTS2, {800, 450});
    const int before = scores.Score();
    shots.Level(450, 100, 1000);
    layer->CheckCollisions();
    std::vector<int> points;
    for (const auto& e : trace.Named("score")) {
        points.push_back(e["points"]);
        EXPECT_EQ(e["score"], before + std::accumulate(points.begin(), points.end(), 0));
    }
    EXPECT_EQ(points, (std::vector<int>{25, 5}));
    const auto items = trace.Named("item");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["kind"], "points2");
    EXPECT_EQ(items[0]["action"], "collected");

    GameTrace::OnKill("headshot", ZOMBIE_TYPE_FAST, 15, 140);
    const auto kills = trace.Named("kill");
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].dump(), R"({"handler":"headshot","zombieType":"fast","points":15,"score":140})");
}

// A falling zombie that lands alive breaks the run of falling kills.
TEST_F(HitsTest, ALandingFallingZombieEndsTheRunOfFallingKills) {
    Zombie* zombie = zombies.Falling(700);
    Arrange().FallingKillsInRow(4);
    ASSERT_NE(StepUntil([&] { return zombie->state == Zombie::ZOMBIE_STATE_WALKING; }, 300), -1);
    EXPECT_EQ(layer->View().counters.fallingKillsInRow, 0);
}

} // namespace
} // namespace gametest
