/*
 * Turns what happens in the game into named JSON events and hands each to Trace::Emit. The inline
 * On... calls ask Trace::IsOn first, so none of this work is done for them while the trace is off.
 * Fields keep the order they are added in, and one that does not apply is left out rather than
 * written with a filler value.
 */
#include "Game/trace/GameTrace.h"

#include "Game/objects/Item.h"
#include "Game/objects/Zombie.h"
#include "Game/play/PlayLayer.h"
#include "Game/play/WaveSchedule.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

// A value without a case of its own comes out as "normal", whereas ItemKindName answers "unknown".
const char* GameTrace::ZombieTypeName(int type) {
    switch (type) {
    case ZOMBIE_TYPE_FAST:
        return "fast";
    case ZOMBIE_TYPE_TOUGH:
        return "tough";
    default:
        return "normal";
    }
}

const char* GameTrace::ItemKindName(int kind) {
    switch (kind) {
    case ITEM_LIFE:
        return "life";
    case ITEM_BULLET:
        return "bullet";
    case ITEM_BONUS_POINTS1:
        return "points1";
    case ITEM_BONUS_POINTS2:
        return "points2";
    case ITEM_BONUS_POINTS3:
        return "points3";
    case ITEM_BONUS_POINTS4:
        return "points4";
    case ITEM_GRENADE:
        return "grenade";
    default:
        return "unknown";
    }
}

void GameTrace::WriteWave(int wave, const WaveSchedule& schedule, float houseAdDelay) {
    ordered_json fields = ordered_json::object();
    // The schedule's visitor supplies names and values, so a value added there shows up here too.
    // Wave 10 allows 10 + 10 / 3 = 13 live zombies, written as "maxLive": 13.
    VisitWaveSchedule(schedule, [&](const char* name, auto value) { fields[name] = value; });
    fields["houseAdDelay"] = houseAdDelay;
    Trace::Emit("wave", {{"wave", wave}, {"schedule", std::move(fields)}});
}

// Reads the zombie as it stands, so its place and speed level must be set before the call.
void GameTrace::WriteSpawn(PlayLayer& layer, Zombie* zombie, const Spawn& spawn) {
    ordered_json fields = {{"channel", spawn.channel},
                           {"type", ZombieTypeName(zombie->zombieType)},
                           {"layer", zombie->layer},
                           {"x", zombie->GetPositionX()},
                           {"y", zombie->GetPositionY()},
                           {"speedLevel", zombie->speedLevel},
                           {"boost", spawn.boost},
                           {"variant", spawn.variant},
                           {"live", layer.GetLiveZombiesCount()},
                           {"burst", spawn.burst}};
    // Tick 0 is a real count and is written; -1 leaves the field out.
    if (spawn.tick >= 0) fields["tick"] = spawn.tick;
    Trace::Emit("spawn", fields);
}

void GameTrace::WriteTimer(const char* channel, const char* outcome, int tick) {
    ordered_json fields = {{"channel", channel}, {"outcome", outcome}};
    if (tick >= 0) fields["tick"] = tick;
    Trace::Emit("timer", fields);
}

void GameTrace::WriteItem(int kind, const char* action) {
    Trace::Emit("item", {{"kind", ItemKindName(kind)}, {"action", action}});
}

void GameTrace::WritePlayer(const char* what, int lives, int itemKind) {
    ordered_json fields = {{"what", what}, {"lives", lives}};
    if (itemKind >= 0) fields["kind"] = ItemKindName(itemKind);
    Trace::Emit("player", fields);
}

// "reset" appears only when true, never as false.
void GameTrace::WriteScore(int points, int score, bool reset) {
    ordered_json fields = {{"points", points}, {"score", score}};
    if (reset) fields["reset"] = true;
    Trace::Emit("score", fields);
}

// Nested reports overlap: a headshot worth 5 around a kill worth 10 gives a "kill" event of 10,
// then a "headshot" event of 15. Add up "score" events, not these, to get the score.
void GameTrace::WriteKill(const char* handler, int zombieType, int points, int score) {
    Trace::Emit("kill", {{"handler", handler},
                         {"zombieType", ZombieTypeName(zombieType)},
                         {"points", points},
                         {"score", score}});
}

void GameTrace::WriteBonus(const char* what, int points) {
    Trace::Emit("bonus", {{"what", what}, {"points", points}});
}

// The text must not be null, since the JSON value copies it into a string.
void GameTrace::WriteBanner(const char* text) {
    Trace::Emit("banner", {{"text", text}});
}

void GameTrace::WriteGrenade(const char* what) {
    Trace::Emit("grenade", {{"what", what}});
}

void GameTrace::WriteUnlock(const char* what, int index) {
    Trace::Emit("unlock", {{"what", what}, {"index", index}});
}

void GameTrace::WriteProgressReset() {
    // Empty braces would make a JSON null, so an event without fields passes an empty object.
    Trace::Emit("progressreset", nlohmann::ordered_json::object());
}

void GameTrace::WriteSavegameDropped(int wave) {
    Trace::Emit("savegamedropped", {{"wave", wave}});
}

void GameTrace::WriteGameOver(int score, int wave) {
    Trace::Emit("gameover", {{"score", score}, {"wave", wave}});
}
