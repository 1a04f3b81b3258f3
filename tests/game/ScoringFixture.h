#pragma once
// Kills scored on a field set up by hand: the game's counters and the lifetime totals before and after, the
// trace's kill, bonus and banner events, and the zombies brought into the situations the reports tell apart.
#include "HitsFixture.h"

#include "Game/play/GameCounters.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gametest {

class ScoringFixture : public HitsFixture {
protected:
    using Total = int (GameManager::*)();

    void SetUp() override {
        HitsFixture::SetUp();
        Reset();
    }
    // A fresh field, fresh counters and an idle banner; the lifetime totals go on.
    void Reset() {
        Clear();
        ResetGameCounters(PlayLayerProbe::Counters(layer));
        PlayLayerProbe::Counters(layer).newHighscoreMsgDone = false;
        PlayLayerProbe::BannerOf(layer).state = MESSAGE_STATE_IDLE;
        manager()->FreeAllTextMessages();
        trace.events.clear();
        audio().clearRecord();
    }

    static const std::vector<std::pair<const char*, Total>>& Totals() {
        static const std::vector<std::pair<const char*, Total>> totals = {
            {"totalKills", &GameManager::getTotalKills},
            {"totalHeadshotKills", &GameManager::getTotalHeadshotKills},
            {"totalBodyshotKills", &GameManager::getTotalBodyshotKills},
            {"totalLegshotKills", &GameManager::getTotalLegshotKills},
            {"totalThrowingKills", &GameManager::getTotalThrowingKills},
            {"totalFallingKills", &GameManager::getTotalFallingKills},
            {"totalBombieKills", &GameManager::getTotalBombieKills},
            {"totalRisingHeadKills", &GameManager::getTotalRisingHeadKills},
            {"totalHeadKills", &GameManager::getTotalHeadKills},
            {"totalMultiKills", &GameManager::getTotalMultiKills},
            {"totalChainKills", &GameManager::getTotalChainKills},
            {"totalCriticalKills", &GameManager::getTotalCriticalKills},
            {"totalHeadJuggleKills", &GameManager::getTotalHeadJuggleKills},
            {"totalHeadBowlingKills", &GameManager::getTotalHeadBowlingKills},
            {"totalBackKills", &GameManager::getTotalBackKills},
            {"unlockMusicFallingKills", &GameManager::getUnlockMusicFallingKills},
            {"unlockMusicBombieKills", &GameManager::getUnlockMusicBombieKills},
        };
        return totals;
    }

    // Every lifetime total and every counter of the game by name, to compare before and after.
    std::map<std::string, int> Tally() {
        std::map<std::string, int> out;
        for (const auto& [name, get] : Totals())
            out[name] = (manager()->*get)();
        for (const CounterField& f : GameCounterFields())
            out[f.key] = layer->View().counters.*f.value;
        return out;
    }
    // What changed since `before`, leaving out the score.
    std::map<std::string, int> ChangedSince(const std::map<std::string, int>& before) {
        std::map<std::string, int> out;
        for (const auto& [name, value] : Tally())
            if (name != "score" && value != before.at(name)) out[name] = value - before.at(name);
        return out;
    }

    // The kill events as "handler points", in order.
    std::vector<std::string> Kills() const { return Pairs("kill", "handler"); }
    std::vector<std::string> Bonuses() const { return Pairs("bonus", "what"); }
    std::vector<std::string> Banners() const {
        std::vector<std::string> out;
        for (const auto& e : trace.Named("banner"))
            out.push_back(e["text"]);
        return out;
    }
    const char* BannerText() { return layer->View().banner.text; }

    // A falling zombie in the air, well before its landing frames.
    Zombie* FallingInTheAir(float x) {
        Zombie* zombie = Falling(x);
        StepUntil([&] { return zombie->IsFalling(); });
        Step(2);
        EXPECT_TRUE(zombie->IsFalling() && !zombie->IsLanding());
        return zombie;
    }
    Zombie* BombieInTheAir() {
        Zombie* zombie = Bombie();
        StepUntil([&] { return zombie->IsJumpingIn(); });
        Step(2);
        EXPECT_TRUE(zombie->IsJumpingIn() && !zombie->IsLanding());
        return zombie;
    }
    // Its first touch-down frame, where it is still drawn high above its position and counts as in the air.
    Zombie* TouchingDown(Zombie* zombie) {
        EXPECT_NE(
            StepUntil([&] { return zombie->GetSpriteAnimCurrentFrame(zombie->GetBaseSprite(), 0) == 0; }),
            -1);
        EXPECT_FALSE(zombie->IsLanding());
        return zombie;
    }
    Zombie* Landing(Zombie* zombie) {
        EXPECT_NE(StepUntil([&] { return zombie->IsLanding(); }), -1);
        return zombie;
    }
    // A pellet of `damage` where the zombie is drawn, dy above its y.
    static void Shoot(Zombie* zombie, float dy, float damage = 1000) {
        const float y = zombie->IsFalling()     ? zombie->GetFallingZombiePositionY()
                        : zombie->IsJumpingIn() ? zombie->GetJumpingInZombiePositionY()
                                                : zombie->GetPositionY();
        zombie->TakeDamage({zombie->GetPositionX(), y + dy}, damage, false);
    }

private:
    std::vector<std::string> Pairs(const char* event, const char* key) const {
        std::vector<std::string> out;
        for (const auto& e : trace.Named(event))
            out.push_back(e[key].get<std::string>() + " " + std::to_string(e["points"].get<int>()));
        return out;
    }
};

} // namespace gametest
