#pragma once
// What kills and bonuses earned, as a listener and a player see it: the score, the game's counters and the
// lifetime totals before and after, the trace's kill, bonus, score and banner events, and the "+N" texts at
// the spots. A fixture holds one over its layer and its trace recorder.
#include "TraceRecorder.h"

#include "Common/TextMessage.h"
#include "Game/app/GameManager.h"
#include "Game/play/GameCounters.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/PlaySetup.h"
#include "engine/scene/LabelBMFont.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gametest {

class ScoreWatch {
public:
    ScoreWatch(PlayLayer*& layer, TraceRecorder& trace) : layer(layer), trace(trace) {}

    // No high score announced yet, an idle banner, no texts and an empty trace.
    void Fresh() {
        PlaySetup setup(*layer);
        setup.HighscoreAnnounced(false);
        setup.BannerIdle();
        GameManager::Instance()->FreeAllTextMessages();
        trace.events.clear();
    }

    int Score() const { return layer->View().counters.score; }
    // How many times `points` were added to the score: a kill's own points are the kill handlers'.
    int ScoredTimes(int points) const {
        const auto scores = trace.Named("score");
        return int(std::count_if(scores.begin(), scores.end(),
                                 [&](const auto& e) { return e["points"] == points; }));
    }

    // Every lifetime total and every counter of the game by name, to compare before and after.
    std::map<std::string, int> Tally() const {
        std::map<std::string, int> out;
        for (const auto& [name, get] : Totals())
            out[name] = (GameManager::Instance()->*get)();
        for (const CounterField& f : GameCounterFields())
            out[f.key] = layer->View().counters.*f.value;
        return out;
    }
    // What changed since `before`, leaving out the score.
    std::map<std::string, int> ChangedSince(const std::map<std::string, int>& before) const {
        std::map<std::string, int> out;
        for (const auto& [name, value] : Tally())
            if (name != "score" && value != before.at(name)) out[name] = value - before.at(name);
        return out;
    }

    // The kill and bonus events as "handler points" and "what points", in order.
    std::vector<std::string> Kills() const { return Pairs("kill", "handler"); }
    std::vector<std::string> Bonuses() const { return Pairs("bonus", "what"); }
    std::vector<std::string> Banners() const {
        std::vector<std::string> out;
        for (const auto& e : trace.Named("banner"))
            out.push_back(e["text"]);
        return out;
    }
    const char* BannerText() const { return layer->View().banner.text; }

    // The floating texts shown, in order: text and where.
    struct Text {
        std::string text;
        engine::Vec2 at;
    };
    std::vector<Text> Texts() const {
        std::vector<Text> out;
        for (auto it = GameManager::Instance()->GetActiveTextMessages().GetHead(); it; it = it->next)
            out.push_back({it->value->GetLabel()->getString(), it->value->GetLabel()->getPosition()});
        return out;
    }

private:
    using Total = int (GameManager::*)();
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
    std::vector<std::string> Pairs(const char* event, const char* key) const {
        std::vector<std::string> out;
        for (const auto& e : trace.Named(event))
            out.push_back(e[key].get<std::string>() + " " + std::to_string(e["points"].get<int>()));
        return out;
    }

    PlayLayer*& layer;
    TraceRecorder& trace;
};

} // namespace gametest
