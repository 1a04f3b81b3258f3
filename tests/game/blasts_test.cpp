// Area damage: how much a blast does by nearness, what its kills score, the four kinds of blast with their
// centres, radii and points, and the tap that sets a grenade off in the air.
#include "PlayFixture.h"
#include "ScoreWatch.h"
#include "ShotFirer.h"
#include "StageFixture.h"
#include "TraceRecorder.h"
#include "ZombieMaker.h"

#include "Game/objects/Grenade.h"
#include "Game/objects/Player.h"

#include <gtest/gtest.h>

namespace gametest {
namespace {

using engine::Vec2;

class BlastsTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        manager()->FreeAllTextMessages();
        trace.Listen();
    }

protected:
    // Where a zombie's distance scale is 0, so a blast's damage reaches it unchanged.
    float FarRight() const { return W(); }

    ZombieMaker zombies{layer};
    ShotFirer shots{layer};
    TraceRecorder trace;
    ScoreWatch scores{layer, trace};
};

// Full damage at the centre, falling off to the minimum at the radius; a zombie whose body the circle
// touches though its centre is beyond the radius takes the minimum; one the circle misses, nothing.
TEST_F(BlastsTest, DamageFallsOffWithDistanceFromTheCentre) {
    const float wu = Wu(), radius = 150 * wu, y = 300;
    const struct {
        const char* name;
        float centreAbove;
        float damage;
    } cases[] = {
        {"at the centre", 0, 25 + 150},
        {"half the radius away", radius / 2, 25 + 75},
        {"body touched, centre beyond the radius", 105 * wu + radius / 2, 25},
        {"missed", 105 * wu + radius + 1, 0},
    };
    for (const auto& c : cases) {
        Clear();
        Zombie* zombie = zombies.WalkerAt(FarRight(), y, 4, 1000);
        ASSERT_FLOAT_EQ(zombie->GetCollisionHeight(), 210 * wu);
        EXPECT_EQ(layer->DamageZombiesInRadius(FarRight(), y + c.centreAbove, radius, 25, 150, 25, nullptr),
                  0);
        EXPECT_NEAR(zombie->hitPoints, 1000 - c.damage, 1e-3) << c.name;
    }
}

// Each kill of a scoring blast: its points and its text above the zombie; then one multi-kill check with
// the kills. The excluded zombie and the dead are left alone.
TEST_F(BlastsTest, ABlastKillingTwoScoresEachAndChecksForAMultiKill) {
    Zombie* a = zombies.WalkerAt(600, 300);
    Zombie* b = zombies.WalkerAt(700, 300);
    Zombie* excluded = zombies.WalkerAt(650, 300);
    Zombie* dead = zombies.WalkerAt(620, 300, 4, 50);
    dead->state = Zombie::ZOMBIE_STATE_DEAD;
    EXPECT_EQ(layer->DamageZombiesInRadius(650, 300, 200 * Wu(), 25, 150, 25, excluded), 2);
    EXPECT_TRUE(a->IsDead());
    EXPECT_TRUE(b->IsDead());
    EXPECT_FALSE(excluded->IsDead());
    EXPECT_EQ(excluded->hitPoints, 1);
    EXPECT_EQ(dead->hitPoints, 50);
    EXPECT_EQ(scores.ScoredTimes(25), 2);
    EXPECT_EQ(scores.Bonuses(), (std::vector<std::string>{"multi 50"})) << "one check, with its two kills";
    const std::vector<ScoreWatch::Text> texts = scores.Texts();
    ASSERT_EQ(texts.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        Zombie* z = i == 0 ? a : b;
        EXPECT_EQ(texts[i].text, "+25");
        EXPECT_FLOAT_EQ(texts[i].at.x, z->GetPositionX() + 0.2f * z->GetHalfSizeX());
        EXPECT_FLOAT_EQ(texts[i].at.y, 300 + 0.75f * z->GetHalfSizeY());
    }
}

// A blast that scores nothing a kill still kills, and reports no kills.
TEST_F(BlastsTest, ABlastWithoutPointsKillsButCountsNoKills) {
    Zombie* zombie = zombies.WalkerAt(600, 300);
    EXPECT_EQ(layer->DamageZombiesInRadius(600, 300, 200 * Wu(), 50, 300, 0, nullptr), 0);
    EXPECT_TRUE(zombie->IsDead());
    EXPECT_EQ(scores.ScoredTimes(0), 0);
    EXPECT_TRUE(scores.Texts().empty());
    EXPECT_TRUE(scores.Bonuses().empty());
}

// A rising zombie's head: 150 wu around it, 25 a kill, not itself. A severed head's: five head radii.
TEST_F(BlastsTest, BurstingHeadsBlastTheirNeighbours) {
    const float wu = Wu();
    const struct {
        const char* name;
        float radius;
        bool severed;
    } cases[] = {{"rising zombie's head", 150 * wu, false},
                 {"severed head", 5 * ZombieHead::GetRadius(), true}};
    for (const auto& c : cases) {
        Clear();
        Zombie* source = zombies.WalkerAt(600, 300);
        Zombie* inside = zombies.WalkerAt(600 + c.radius - 5 * wu, 300);
        const float halfWidth = inside->GetCollisionWidth() / 2;
        Zombie* outside = zombies.WalkerAt(600 - c.radius - halfWidth - 2, 300);
        trace.events.clear();
        if (c.severed) {
            source->hitPoints = 1000;
            EXPECT_EQ(layer->DamageZombiesAroundHead(zombies.HeadAt(600, 300)), 1) << c.name;
            EXPECT_LT(source->hitPoints, 1000) << c.name << ": a head spares no one";
        } else {
            layer->OnZombieRisingHeadExplode(source);
            EXPECT_FALSE(source->IsDead()) << c.name;
            EXPECT_EQ(source->hitPoints, 1) << c.name;
        }
        EXPECT_TRUE(inside->IsDead()) << c.name;
        EXPECT_FALSE(outside->IsDead()) << c.name;
        EXPECT_EQ(outside->hitPoints, 1) << c.name;
        EXPECT_EQ(scores.ScoredTimes(25), 1) << c.name;
    }
}

// A grenade's blast is 200 wu of 50 plus up to 300: by its fuse it scores nothing a kill, shot in the air
// 25.
TEST_F(BlastsTest, AGrenadeScoresItsKillsOnlyWhenShotInTheAir) {
    const float wu = Wu();
    for (const bool shot : {false, true}) {
        Clear();
        Grenade* grenade = layer->CreateGrenade(4);
        grenade->SetPosition({700, 300});
        Zombie* inside = zombies.WalkerAt(700 + 195 * wu, 300, 4, 50);
        Zombie* tough = zombies.WalkerAt(700, 300, 4, 1000);
        trace.events.clear();
        if (shot)
            grenade->Detonate();
        else
            grenade->Explode(0);
        EXPECT_TRUE(inside->IsDead()) << shot;
        EXPECT_FALSE(tough->IsDead()) << shot;
        EXPECT_LE(tough->hitPoints, 1000 - 350) << shot;
        EXPECT_EQ(scores.ScoredTimes(25), shot ? 1 : 0) << shot;
    }
}

// Two bombies in the air, each in the other's blast: the first one's blast sets off the second, whose
// blast must not go back to the first. Only the first is this blast's kill; the second is the bombie's.
TEST_F(BlastsTest, BombiesInEachOthersBlastEndTheChain) {
    Zombie* a = zombies.Bombie(ZOMBIE_TYPE_NORMAL, 4);
    Zombie* b = zombies.Bombie(ZOMBIE_TYPE_NORMAL, 5);
    ASSERT_NE(StepUntil([&] { return a->IsJumpingIn() && b->IsJumpingIn(); }, 240), -1);
    ASSERT_FALSE(a->IsLanding());
    a->hitPoints = b->hitPoints = 1;
    const Vec2 p = a->GetPosition();
    EXPECT_EQ(layer->DamageZombiesInRadius(p.x, p.y, 400 * Wu(), 50, 300, 25, nullptr), 1);
    EXPECT_TRUE(a->IsDead());
    EXPECT_TRUE(b->IsDead());
}

// A tap on a grenade in its first flight: 50 points with their text at the grenade, then its blast.
TEST_F(BlastsTest, ShootingAGrenadeInTheAirGivesFifty) {
    Grenade* grenade = layer->CreateGrenade(4);
    grenade->SetPosition({700, 500});
    const int score = scores.Score();
    ASSERT_TRUE(layer->DetonateGrenade(Vec2(700, 500) * Scale()));
    EXPECT_TRUE(grenade->removeRequested);
    EXPECT_EQ(scores.Score() - score, 50);
    const std::vector<ScoreWatch::Text> texts = scores.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "+50");
    EXPECT_EQ(texts[0].at, Vec2(700, 500));

    // Bonus texts are larger and yellow-green, over the playfield; they float straight up, fading after
    // a second, and are gone after one and a half.
    TextMessage* message = manager()->GetActiveTextMessages().GetHead()->value;
    engine::LabelBMFont* label = message->GetLabel();
    EXPECT_EQ(label->getParent(), layer->View().hud.uiLayer);
    EXPECT_EQ(label->getZOrder(), 86);
    EXPECT_FLOAT_EQ(label->getScale(), 1.1f);
    EXPECT_EQ(label->getColor().r, 204);
    EXPECT_EQ(label->getColor().g, 255);
    EXPECT_EQ(label->getColor().b, 25);
    Step(54); // 0.9 s
    EXPECT_FLOAT_EQ(label->getPositionX(), 700);
    EXPECT_NEAR(label->getPositionY(), 500 + 55 * 0.9f, 0.5f);
    EXPECT_EQ(label->getOpacity(), 255);
    Step(12);
    EXPECT_LT(label->getOpacity(), 255);
    Step(30);
    EXPECT_TRUE(scores.Texts().empty());
}

class GrenadeTapTest : public StageFixture {};

// Through the touch: a grenade still in its first flight takes the tap; one that has bounced does not, and
// the tap fires the gun.
TEST_F(GrenadeTapTest, ABouncedGrenadesTapFiresTheGunInstead) {
    StartStage(1);
    for (const bool bounced : {false, true}) {
        layer->FreeAllObjects();
        player->Setup(layer, -1);
        Step();
        Grenade* grenade = layer->CreateGrenade(4);
        const float wu = manager()->GetDesignScreenWidth() / 1024;
        const float clear = player->GetPositionX() + 250 * wu;
        auto ready = [&] {
            return grenade->GetPositionX() > clear && (grenade->bounceCount == 1) == bounced;
        };
        for (int i = 0; i < 120 && !ready(); ++i)
            Step();
        ASSERT_TRUE(ready()) << bounced;
        const int score = layer->View().counters.score;
        audio().clearRecord();
        Tap(grenade->GetPosition());
        EXPECT_EQ(PlayCount("shotgun_shot"), bounced ? 1 : 0) << bounced;
        EXPECT_EQ(layer->View().counters.score - score, bounced ? 0 : 50) << bounced;
        EXPECT_EQ(grenade->removeRequested, !bounced) << bounced;
    }
}

} // namespace
} // namespace gametest
