#pragma once
// Zombies, heads, items and pellets placed by hand on a running game, the frame standing still: the tests
// call CheckCollisions themselves, so nothing moves between the set-up and the hit.
#include "TraceRecorder.h"
#include "ZombieFixture.h"

#include "Common/TextMessage.h"
#include "Common/Trace.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/Item.h"
#include "Game/objects/ZombieHead.h"
#include "engine/scene/LabelBMFont.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace gametest {

class HitsFixture : public ZombieFixture {
protected:
    void SetUp() override {
        ZombieFixture::SetUp();
        manager()->FreeAllTextMessages();
        Trace::SetSink(&trace);
    }
    void TearDown() override {
        Trace::SetSink(nullptr);
        ZombieFixture::TearDown();
    }

    // A pellet fired from `origin` that has flown to `tip`; it stands still (no direction).
    Bullet* Pellet(engine::Vec2 origin, engine::Vec2 tip) {
        Bullet* pellet = layer->CreateBullet(tip.x, tip.y);
        pellet->origin = origin;
        return pellet;
    }
    // A level pellet at height y from x0 to x1 (design units).
    Bullet* Level(float y, float x0, float x1) { return Pellet({x0, y}, {x1, y}); }

    // A walker standing at (x, y); one pellet kills it.
    Zombie* WalkerAt(float x, float y, int depthLayer = 4, float hitPoints = 1) {
        Zombie* zombie = Walking(ZOMBIE_TYPE_NORMAL, depthLayer);
        zombie->SetPosition({x, y});
        zombie->hitPoints = hitPoints;
        return zombie;
    }
    ZombieHead* HeadAt(float x, float y, int depthLayer = 4) {
        return layer->CreateZombieHead(x, y, 0, {0, 1}, ZOMBIE_TYPE_NORMAL, depthLayer);
    }
    Item* ItemAt(int kind, engine::Vec2 p) {
        Item* item = layer->CreateItem(kind);
        item->SetPosition(p);
        return item;
    }

    int Score() { return layer->View().counters.score; }
    const ShotTally& Shot() { return layer->View().shot; }
    auto& Checks() { return PlayLayerProbe::BonusChecks(layer); }
    static bool Spent(Bullet* pellet) { return pellet->removeRequested; }
    // How many times `points` were added to the score: a kill's own points are the kill handlers'.
    int ScoredTimes(int points) {
        const auto scores = trace.Named("score");
        return int(std::count_if(scores.begin(), scores.end(),
                                 [&](const auto& e) { return e["points"] == points; }));
    }

    // The floating texts shown, in order: text and where.
    struct Text {
        std::string text;
        engine::Vec2 at;
    };
    std::vector<Text> Texts() {
        std::vector<Text> out;
        for (auto it = manager()->GetActiveTextMessages().GetHead(); it; it = it->next)
            out.push_back({it->value->GetLabel()->getString(), it->value->GetLabel()->getPosition()});
        return out;
    }

    TraceRecorder trace;
};

} // namespace gametest
