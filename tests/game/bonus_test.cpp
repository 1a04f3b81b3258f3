// The bonuses of a kill's circumstances: critical kills near the player or at the end of a throw, the
// multi-kill of a shot or blast with its place against a critical kill, and chains of falling zombies.
#include "PlayFixture.h"
#include "ScoreWatch.h"
#include "ShotFirer.h"
#include "TraceRecorder.h"
#include "ZombieMaker.h"

#include "Game/objects/Bullet.h"

#include <cmath>

namespace gametest {
namespace {

using engine::Vec2;

class BonusTest : public PlayFixture {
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

    float PlayerX() { return player->GetPositionX(); }
    // A thrown zombie with `degreesLeft` of its half-sine flight to go, on screen where a pellet finds it.
    Zombie* ThrownWithFlightLeft(float degreesLeft) {
        Zombie* zombie = zombies.Throwing();
        zombie->SetPosition({700, 400});
        zombie->throwTravelled = zombie->throwDistance * (180 - degreesLeft) / 180;
        return zombie;
    }
    int KillPoints() const {
        int points = 0;
        for (const auto& e : trace.Named("kill"))
            points += e["points"].get<int>();
        return points;
    }
    // One pellet through the zombie's middle.
    void ShootThrough(Zombie* zombie) {
        const Vec2 p = zombie->GetPosition();
        shots.Level(p.y, p.x - 60 * Wu(), p.x + 1.5f * zombie->GetThrowingZombieRadius() + 5);
        shots.NewShot();
        layer->CheckCollisions();
        ASSERT_TRUE(zombie->IsDead());
    }

    ZombieMaker zombies{layer};
    ShotFirer shots{layer};
    TraceRecorder trace;
    ScoreWatch scores{layer, trace};
};

// Critical: a pellet kill of a zombie within 100 wu of the player, or of a thrown one in the last eighteenth
// of its flight (10 of its 180 degrees). It counts, takes the banner and gives 10.
TEST_F(BonusTest, ACriticalKillIsOneCloseToThePlayerOrAtTheEndOfAThrow) {
    const struct Case {
        const char* name;
        float walkerDxWu; // from the player; NaN for a thrown zombie
        float degreesLeft;
        bool critical;
    } cases[] = {
        {"a walker 99 wu off", 99, 0, true},
        {"a walker 101 wu off", 101, 0, false},
        {"thrown, 9.9 degrees to go", std::nanf(""), 9.9f, true},
        {"thrown, 10.1 degrees to go", std::nanf(""), 10.1f, false},
    };
    for (const Case& c : cases) {
        Reset();
        const bool thrown = std::isnan(c.walkerDxWu);
        Zombie* zombie = thrown ? ThrownWithFlightLeft(c.degreesLeft)
                                : zombies.WalkerAt(PlayerX() + c.walkerDxWu * Wu(), 300, 4, 1);
        const auto before = scores.Tally();
        ShootThrough(zombie);
        const auto changes = scores.ChangedSince(before);
        EXPECT_EQ(changes.count("criticalKills"), c.critical ? 1u : 0u) << c.name;
        EXPECT_EQ(changes.count("totalCriticalKills"), c.critical ? 1u : 0u) << c.name;
        EXPECT_EQ(scores.Score() - before.at("score"), KillPoints() + (c.critical ? 10 : 0)) << c.name;
        if (c.critical) {
            EXPECT_EQ(scores.Bonuses(), (std::vector<std::string>{"critical 10"})) << c.name;
            EXPECT_STREQ(scores.BannerText(), "CRITICAL KILL +10") << c.name;
            EXPECT_FLOAT_EQ(layer->View().banner.value, 0.7f) << c.name;
        } else {
            EXPECT_TRUE(scores.Bonuses().empty()) << c.name;
            EXPECT_TRUE(scores.Banners().empty()) << c.name;
        }
    }
}

TEST_F(BonusTest, AMultiKillGoesByTheNumberOfKills) {
    const struct Case {
        int kills;
        const char* banner; // null: no bonus
        int points;
        float value;
    } cases[] = {
        {0, nullptr, 0, 0},
        {1, nullptr, 0, 0},
        {2, "DOUBLE KILL +50", 50, 0.7f},
        {3, "TRIPLE KILL +100", 100, 0.7f},
        {4, "QUAD KILL +200", 200, 0.7f},
        {5, "SHIT! TOO MANY KILLS +500", 500, 0.6f},
        {9, "SHIT! TOO MANY KILLS +500", 500, 0.6f},
    };
    for (const Case& c : cases) {
        Reset();
        const auto before = scores.Tally();
        layer->CheckForMultiKill(c.kills);
        EXPECT_EQ(scores.Score() - before.at("score"), c.points) << c.kills;
        EXPECT_EQ(PlayCount("multikill"), c.banner ? 1 : 0) << c.kills;
        const auto changes = scores.ChangedSince(before);
        EXPECT_EQ(changes.count("totalMultiKills") ? changes.at("totalMultiKills") : 0, c.banner ? 1 : 0)
            << c.kills;
        if (!c.banner) {
            EXPECT_TRUE(scores.Banners().empty()) << c.kills;
            continue;
        }
        EXPECT_EQ(scores.Banners(), (std::vector<std::string>{c.banner})) << c.kills;
        EXPECT_FLOAT_EQ(layer->View().banner.value, c.value) << c.kills;
        EXPECT_EQ(scores.Bonuses(), (std::vector<std::string>{"multi " + std::to_string(c.points)}))
            << c.kills;
    }
}

// Three pellets of a shot kill three zombies: 3 × 10 and the triple kill once the fifth pellet is decided.
// The last pellet's multi-kill check comes before its critical check, so a critical kill by it keeps the
// banner, while one by an earlier pellet gives way to the triple kill.
TEST_F(BonusTest, ATripleKillComesWithTheShotsLastPelletAndBeforeItsCriticalKill) {
    const struct Case {
        const char* name;
        bool missesFirst;   // the two missing pellets leave the screen before the three hit
        int criticalPellet; // which of the three hits a zombie close to the player; -1 none
        std::vector<std::string> bonuses;
        const char* banner;
    } cases[] = {
        {"misses last, no critical", false, -1, {"multi 100"}, "TRIPLE KILL +100"},
        {"misses first, critical by the last", true, 2, {"multi 100", "critical 10"}, "CRITICAL KILL +10"},
        {"misses first, critical by the first", true, 0, {"critical 10", "multi 100"}, "TRIPLE KILL +100"},
        {"misses last, critical by the last", false, 2, {"critical 10", "multi 100"}, "TRIPLE KILL +100"},
    };
    for (const Case& c : cases) {
        Reset();
        shots.NewShot();
        if (c.missesFirst) {
            layer->OnBulletExitScreen(nullptr);
            layer->OnBulletExitScreen(nullptr);
        }
        for (int i = 0; i < 3; ++i) {
            const float x = i == c.criticalPellet ? PlayerX() + 60 * Wu() : 500 + 200 * float(i);
            zombies.WalkerAt(x, 300, 4, 1);
            shots.Level(300, x - 20, x + 20);
        }
        const int score = scores.Score();
        layer->CheckCollisions();
        if (!c.missesFirst) {
            EXPECT_EQ(scores.Bonuses().size(), c.criticalPellet >= 0 ? 1u : 0u)
                << c.name << ": two pellets fly on";
            layer->OnBulletExitScreen(nullptr);
            layer->OnBulletExitScreen(nullptr);
        }
        EXPECT_EQ(scores.Bonuses(), c.bonuses) << c.name;
        EXPECT_STREQ(scores.BannerText(), c.banner) << c.name;
        EXPECT_EQ(KillPoints(), 30) << c.name;
        EXPECT_EQ(scores.Score() - score, 30 + 100 + (c.criticalPellet >= 0 ? 10 : 0)) << c.name;
        EXPECT_EQ(PlayCount("multikill"), 1) << c.name;
    }
}

// Falling zombies shot in the air in a row: a bonus at every fifth up to the fortieth, which starts the
// run again, so the forty-fifth is a casual chain once more. A kill as one lands neither adds nor breaks.
TEST_F(BonusTest, ChainsOfFallingKillsRestartAtForty) {
    const GameCounters& counters = layer->View().counters;
    auto shootOneInTheAir = [&] {
        trace.events.clear();
        shots.ShootWhereDrawn(zombies.FallingInTheAir(700), 0);
        return scores.Bonuses();
    };
    Arrange().FallingKillsInRow(3);
    EXPECT_TRUE(shootOneInTheAir().empty());
    EXPECT_EQ(shootOneInTheAir(), (std::vector<std::string>{"chain 50"}));
    EXPECT_STREQ(scores.BannerText(), "CASUAL CHAIN KILL +50");
    EXPECT_FLOAT_EQ(layer->View().banner.value, 0.7f);
    EXPECT_EQ(scores.Kills(), (std::vector<std::string>{"falling 70"})) << "the chain is scored in its kill";
    EXPECT_EQ(counters.fallingKillsInRow, 5);

    Zombie* lander = zombies.Landing(zombies.Falling(700));
    EXPECT_EQ(counters.fallingKillsInRow, 0) << "touching down alive breaks the run";
    Arrange().FallingKillsInRow(5);
    shots.ShootWhereDrawn(lander, 0);
    EXPECT_EQ(counters.fallingKillsInRow, 5) << "a kill as it lands is no link";

    Arrange().FallingKillsInRow(39);
    const int chains = manager()->getTotalChainKills();
    EXPECT_EQ(shootOneInTheAir(), (std::vector<std::string>{"chain 1000"}));
    EXPECT_STREQ(scores.BannerText(), "GODLIKE CHAIN KILL +1000");
    EXPECT_FLOAT_EQ(layer->View().banner.value, 0.6f);
    EXPECT_EQ(scores.Kills(), (std::vector<std::string>{"falling 1020"}));
    EXPECT_EQ(counters.fallingKillsInRow, 0) << "the fortieth starts the run again";
    for (int k = 41; k < 45; ++k)
        EXPECT_TRUE(shootOneInTheAir().empty()) << k;
    EXPECT_EQ(shootOneInTheAir(), (std::vector<std::string>{"chain 50"})) << "the forty-fifth";
    EXPECT_STREQ(scores.BannerText(), "CASUAL CHAIN KILL +50");
    EXPECT_EQ(manager()->getTotalChainKills(), chains + 2);
}

// Each listed run length once, and nothing between them; only the fortieth says to restart.
TEST_F(BonusTest, EveryChainLengthHasItsBanner) {
    const struct {
        int chain;
        const char* banner;
        int points;
        float value;
    } chains[] = {
        {5, "CASUAL CHAIN KILL +50", 50, 0.7f},        {10, "RESPECTABLE CHAIN KILL +75", 75, 0.7f},
        {15, "BIG CHAIN KILL +100", 100, 0.7f},        {20, "MEGA CHAIN KILL +175", 175, 0.7f},
        {25, "ULTRA CHAIN KILL +250", 250, 0.6f},      {30, "MONSTER CHAIN KILL +500", 500, 0.6f},
        {35, "HOLY SHIT! CHAIN KILL +750", 750, 0.6f}, {40, "GODLIKE CHAIN KILL +1000", 1000, 0.6f},
    };
    for (const auto& c : chains) {
        Reset();
        EXPECT_FALSE(layer->CheckForChainKill(c.chain - 1));
        EXPECT_TRUE(scores.Banners().empty()) << c.chain - 1;
        EXPECT_EQ(layer->CheckForChainKill(c.chain), c.chain == 40) << c.chain;
        EXPECT_EQ(scores.Banners(), (std::vector<std::string>{c.banner}));
        EXPECT_FLOAT_EQ(layer->View().banner.value, c.value) << c.chain;
        EXPECT_EQ(scores.Score(), c.points) << c.chain;
        EXPECT_EQ(PlayCount("multikill"), 1) << c.chain;
    }
    EXPECT_FALSE(layer->CheckForChainKill(45)) << "the run restarts before it gets there";
}

} // namespace
} // namespace gametest
