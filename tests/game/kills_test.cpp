// What each kill report is worth: the counters of the game and the lifetime totals it adds to, its points
// in the trace, the text at the spot; the severed heads' kills, bowling and the juggle by ground contacts.
#include "PlayFixture.h"
#include "ScoreWatch.h"
#include "ShotFirer.h"
#include "TraceRecorder.h"
#include "ZombieMaker.h"

#include "Game/objects/ZombieHead.h"

#include <cmath>
#include <functional>

namespace gametest {
namespace {

using engine::Vec2;
using Deltas = std::map<std::string, int>;

class KillsTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        trace.Listen();
        Reset();
    }
    // A fresh field, fresh counters and an idle banner; the lifetime totals go on.
    void Reset() {
        PlayFixture::Reset();
        scores.Fresh();
    }

public:
    Zombie* AWalker() { return Standing(false); }
    Zombie* AWalkerGoingAway() { return Standing(true); }
    Zombie* ABombieOnTheGround() {
        Zombie* zombie = zombies.Bombie();
        EXPECT_NE(StepUntil([&] { return zombie->state == Zombie::ZOMBIE_STATE_WALKING; }), -1);
        zombie->SetFacingBackward(false);
        return zombie;
    }
    Zombie* AFallerInTheAir() { return zombies.FallingInTheAir(700); }
    Zombie* AFallerLanding() { return zombies.Landing(zombies.Falling(700)); }
    Zombie* ABombieInTheAir() { return zombies.BombieInTheAir(); }
    Zombie* ABombieLanding() { return zombies.Landing(zombies.Bombie()); }
    Zombie* AFallerTouchingDown() { return zombies.TouchingDown(zombies.Falling(700)); }
    Zombie* ABombieTouchingDown() { return zombies.TouchingDown(zombies.Bombie()); }
    Zombie* AHeadOutOfTheGround() { return zombies.Rising(500, true); }
    Zombie* ARiser() {
        Zombie* zombie = zombies.Rising(500, true);
        EXPECT_NE(StepUntil([&] { return zombie->IsRising(); }), -1);
        return zombie;
    }
    Zombie* AThrownOne() {
        Zombie* zombie = zombies.Throwing();
        zombie->SetPosition({700, 400});
        return zombie;
    }

    ZombieMaker zombies{layer};
    ShotFirer shots{layer};
    TraceRecorder trace;
    ScoreWatch scores{layer, trace};

private:
    Zombie* Standing(bool back) {
        Zombie* zombie = zombies.WalkerAt(600, 300, 4, 100);
        zombie->SetFacingBackward(back);
        zombie->walkBackTimer = 100;
        return zombie;
    }
};

// Where a report shows its points, from the zombie's x and a y: beside it by a fifth of its half width,
// and by fractions of its half height; or on the spot.
enum ESpotY { SPOT_NONE, SPOT_Y, SPOT_FALLING_Y, SPOT_JUMPING_IN_Y, SPOT_ON_IT };
struct Spot {
    ESpotY from = SPOT_NONE;
    float halfHeights = 0;
    Vec2 Of(Zombie* z) const {
        if (from == SPOT_ON_IT) return z->GetPosition();
        const float y = from == SPOT_FALLING_Y      ? z->GetFallingZombiePositionY()
                        : from == SPOT_JUMPING_IN_Y ? z->GetJumpingInZombiePositionY()
                                                    : z->GetPositionY();
        return {z->GetPositionX() + 0.2f * z->GetHalfSizeX(), y + halfHeights * z->GetHalfSizeY()};
    }
};

// Every report the zombies make, brought about the way they make it (the landing bombie's own report
// through its handler: a bombie that lands is killed as a plain kill).
TEST_F(KillsTest, EachReportCountsScoresAndShowsItsPoints) {
    using Make = Zombie* (KillsTest::*)();
    const Deltas aKill = {{"kills", 1}, {"totalKills", 1}};
    auto with = [&aKill](Deltas more) {
        more.insert(aKill.begin(), aKill.end());
        return more;
    };
    const Deltas bombie = with({{"bombieKills", 1}, {"totalBombieKills", 1}});
    const Deltas falling = with({{"fallingKills", 1}, {"totalFallingKills", 1}});
    const Deltas head = with({{"headshotKills", 1}, {"totalHeadshotKills", 1}});
    const Deltas legs = with({{"legshotKills", 1}, {"totalLegshotKills", 1}});
    const Deltas body = with({{"bodyshotKills", 1}, {"totalBodyshotKills", 1}});
    Deltas back = body, inTheAir = falling, thrown = with({{"throwingKills", 1}, {"totalThrowingKills", 1}});
    back["totalBackKills"] = 1;
    inTheAir["fallingKillsInRow"] = 1;
    const float handler = std::nanf("");
    struct Case {
        const char* name;
        Make make;
        float dyWu; // the pellet's height over where the zombie is drawn; NaN: call the handler itself
        std::vector<std::string> reports;
        Deltas changes;
        const char* text; // or null
        Spot at;
        // Reported once the zombie shows its death, whose picture has a size of its own.
        bool reportedDying = false;
    };
    const Case cases[] = {
        {"bodyshot", &KillsTest::AWalker, 0, {"bodyshot 10"}, body, nullptr, {}},
        {"headshot", &KillsTest::AWalker, 80, {"headshot 15"}, head, "+5", {SPOT_Y, 0.75f}, true},
        {"legshot", &KillsTest::AWalker, -60, {"legshot 20"}, legs, "+10", {SPOT_Y, -0.25f}, true},
        {"walking away",
         &KillsTest::AWalkerGoingAway,
         0,
         {"back 10", "bodyshot 10"},
         back,
         "+10",
         {SPOT_Y, -0.25f}},
        {"bombie on the ground", &KillsTest::ABombieOnTheGround, 0, {"kill 10"}, bombie, nullptr, {}},
        {"bombie landing", &KillsTest::ABombieLanding, 0, {"kill 10"}, bombie, nullptr, {}},
        {"falling, in the air",
         &KillsTest::AFallerInTheAir,
         0,
         {"falling 20"},
         inTheAir,
         "+10",
         {SPOT_FALLING_Y, 0}},
        {"falling, touching down",
         &KillsTest::AFallerTouchingDown,
         0,
         {"falling 20"},
         inTheAir,
         "+10",
         {SPOT_FALLING_Y, 0}},
        {"falling, landing",
         &KillsTest::AFallerLanding,
         0,
         {"falling 60"},
         falling,
         "+50",
         {SPOT_FALLING_Y, -0.25f}},
        {"bombie in the air",
         &KillsTest::ABombieInTheAir,
         0,
         {"jumpingIn 60"},
         bombie,
         "+50",
         {SPOT_JUMPING_IN_Y, 0}},
        {"bombie touching down",
         &KillsTest::ABombieTouchingDown,
         0,
         {"jumpingIn 60"},
         bombie,
         "+50",
         {SPOT_JUMPING_IN_Y, 0}},
        {"jumping in, landing",
         &KillsTest::ABombieLanding,
         handler,
         {"jumpingIn 35"},
         bombie,
         "+25",
         {SPOT_JUMPING_IN_Y, -0.25f}},
        {"only the head out",
         &KillsTest::AHeadOutOfTheGround,
         0,
         {"risingHead 30"},
         with({{"totalRisingHeadKills", 1}}),
         "+20",
         {SPOT_ON_IT}},
        {"rising", &KillsTest::ARiser, 0, {"rising 10"}, aKill, nullptr, {}},
        {"thrown", &KillsTest::AThrownOne, 0, {"throwing 10"}, thrown, nullptr, {}},
    };
    for (const Case& c : cases) {
        Reset();
        Zombie* zombie = (this->*c.make)();
        Vec2 at = c.at.Of(zombie);
        const auto before = scores.Tally();
        trace.events.clear();
        if (std::isnan(c.dyWu))
            layer->OnZombieJumpingInKill(zombie);
        else
            shots.ShootWhereDrawn(zombie, c.dyWu * Wu());
        if (c.reportedDying) at = c.at.Of(zombie);
        EXPECT_TRUE(std::isnan(c.dyWu) || zombie->IsDead()) << c.name;
        EXPECT_EQ(scores.Kills(), c.reports) << c.name;
        EXPECT_EQ(scores.ChangedSince(before), c.changes) << c.name;
        int points = 0;
        for (const auto& e : trace.Named("kill"))
            points += e["points"].get<int>();
        EXPECT_EQ(scores.Score() - before.at("score"), points) << c.name << ": every point is in a report";
        const std::vector<ScoreWatch::Text> texts = scores.Texts();
        ASSERT_EQ(texts.size(), c.text ? 1u : 0u) << c.name;
        if (c.text) {
            EXPECT_EQ(texts[0].text, c.text) << c.name;
            EXPECT_NEAR(texts[0].at.x, at.x, 0.01f) << c.name;
            EXPECT_NEAR(texts[0].at.y, at.y, 0.01f) << c.name;
        }
        EXPECT_TRUE(scores.Bonuses().empty()) << c.name;
    }
}

// Bombie and falling kills count towards the later music tracks only once track 5 is unlocked.
TEST_F(KillsTest, TheMusicCountersRunOnceTrackFiveIsUnlocked) {
    for (const bool unlocked : {false, true}) {
        Reset();
        if (unlocked) manager()->SetMusicUnlocked(5);
        const auto before = scores.Tally();
        shots.ShootWhereDrawn(ABombieInTheAir(), 0);
        shots.ShootWhereDrawn(AFallerInTheAir(), 0);
        shots.ShootWhereDrawn(ABombieOnTheGround(), 0);
        const auto changes = scores.ChangedSince(before);
        EXPECT_EQ(changes.count("unlockMusicBombieKills") ? changes.at("unlockMusicBombieKills") : 0,
                  unlocked ? 2 : 0);
        EXPECT_EQ(changes.count("unlockMusicFallingKills") ? changes.at("unlockMusicFallingKills") : 0,
                  unlocked ? 1 : 0);
        EXPECT_EQ(changes.at("totalBombieKills"), 2);
    }
}

class HeadKillsTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        trace.Listen();
        Reset();
    }
    // A fresh field, fresh counters and an idle banner; the lifetime totals go on.
    void Reset() {
        PlayFixture::Reset();
        scores.Fresh();
    }

    // In the air where it was made after `contacts` touches of the ground, held still.
    ZombieHead* HeadInTheAir(int contacts) {
        ZombieHead* head = zombies.HeadAt(500, 400);
        head->bounceCount = contacts;
        head->maxBounces = 4;
        head->gravity = {};
        head->velocity = {};
        head->bowlingCandidate = false;
        return head;
    }
    static void Burst(ZombieHead* head) {
        head->hitPoints = 5;
        head->TakeDamage(head->GetPosition() - Vec2(20, 5));
    }

    ZombieMaker zombies{layer};
    ShotFirer shots{layer};
    TraceRecorder trace;
    ScoreWatch scores{layer, trace};
};

// Burst off the ground, a head is juggled by its ground contacts so far: none is real, one pro, two amateur;
// three or more, or a burst on the ground, is none. Its kill comes first with its text, then the blast.
TEST_F(HeadKillsTest, TheJuggleGoesByTheGroundContactsOfAHeadBurstInTheAir) {
    const struct Case {
        int contacts;
        bool onGround;
        int juggle;
        const char* banner;
    } cases[] = {
        {0, false, 1000, "REAL JUGGLE KILL +1000"},
        {1, false, 500, "PRO JUGGLE KILL +500"},
        {2, false, 25, "AMATEUR JUGGLE KILL +25"},
        {3, false, 0, nullptr},
        {1, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        Reset();
        ZombieHead* head = HeadInTheAir(c.contacts);
        if (c.onGround) head->SetPosition({500, head->groundY});
        const Vec2 at = head->GetPosition() + Vec2(0, 0.5f * head->GetHalfSizeY());
        const auto before = scores.Tally();
        Burst(head);
        const std::string name = std::to_string(c.contacts) + (c.onGround ? " on the ground" : "");
        EXPECT_EQ(scores.Kills(),
                  (std::vector<std::string>{"headKilled 20", "headExplode " + std::to_string(5 + c.juggle)}))
            << name;
        Deltas expected = {{"totalHeadKills", 1}};
        if (c.banner) expected.insert({{"headJuggleKills", 1}, {"totalHeadJuggleKills", 1}});
        EXPECT_EQ(scores.ChangedSince(before), expected) << name;
        EXPECT_EQ(scores.Score() - before.at("score"), 25 + c.juggle) << name;
        if (c.banner) {
            EXPECT_EQ(scores.Bonuses(), (std::vector<std::string>{"juggle " + std::to_string(c.juggle)}))
                << name;
            EXPECT_STREQ(scores.BannerText(), c.banner) << name;
            EXPECT_FLOAT_EQ(layer->View().banner.value, 0.6f) << name;
        } else {
            EXPECT_TRUE(scores.Bonuses().empty()) << name;
            EXPECT_TRUE(scores.Banners().empty()) << name;
        }
        const std::vector<ScoreWatch::Text> texts = scores.Texts();
        ASSERT_EQ(texts.size(), 1u) << name;
        EXPECT_EQ(texts[0].text, "+20") << name;
        EXPECT_EQ(texts[0].at, at) << name;
    }
}

// A bowling burst comes after the juggle and takes the banner; the blast's kills are scored in the burst.
TEST_F(HeadKillsTest, BowlingTakesTheBannerAndTheBlastsKillsCountInTheBurst) {
    ZombieHead* head = HeadInTheAir(1);
    head->bowlingCandidate = true;
    zombies.WalkerAt(550, 380, 4, 1);
    zombies.WalkerAt(450, 420, 4, 1);
    const auto before = scores.Tally();
    Burst(head);
    // Two blast kills of 25 and their double kill inside the burst, its 5 and the pro juggle.
    EXPECT_EQ(scores.Kills(),
              (std::vector<std::string>{"headKilled 20", "bodyshot 10", "bodyshot 10",
                                        "headExplode " + std::to_string(10 + 10 + 50 + 50 + 5 + 500),
                                        "headBowling 50"}));
    EXPECT_EQ(scores.Bonuses(), (std::vector<std::string>{"multi 50", "juggle 500"}));
    EXPECT_EQ(scores.Banners(),
              (std::vector<std::string>{"DOUBLE KILL +50", "PRO JUGGLE KILL +500", "HEAD BOWLING KILL +50"}));
    EXPECT_FLOAT_EQ(layer->View().banner.value, 0.6f);
    const Deltas expected = {
        {"totalHeadKills", 1},   {"headJuggleKills", 1},       {"totalHeadJuggleKills", 1},
        {"headBowlingKills", 1}, {"totalHeadBowlingKills", 1}, {"kills", 2},
        {"totalKills", 2},       {"bodyshotKills", 2},         {"totalBodyshotKills", 2},
        {"totalMultiKills", 1}};
    EXPECT_EQ(scores.ChangedSince(before), expected);
    EXPECT_EQ(scores.Score() - before.at("score"), 20 + 625 + 50);
}

} // namespace
} // namespace gametest
