// The play layer's part of the state dump: play state, the game's counters, the player, every pool, the
// zombies and items on the field and the wave's schedule as it stands.
#include "Game/app/GameManager.h"
#include "Game/effects/Blood.h"
#include "Game/effects/BodyExplode.h"
#include "Game/effects/ShotgunFX.h"
#include "Game/effects/ShotgunShell.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/Explosion.h"
#include "Game/objects/Grenade.h"
#include "Game/objects/Item.h"
#include "Game/objects/Molehill.h"
#include "Game/objects/Player.h"
#include "Game/objects/Zombie.h"
#include "Game/objects/ZombieHead.h"
#include "Game/play/PlayLayer.h"
#include "host/devtools/dump/GameSections.h"

namespace {

using nlohmann::json;

// "growth": the pool's size at the end of every wave of the run it grew in.
template <class T> json Pool(const ObjectPool<T>& pool) {
    // Starting from an explicit array makes a pool that never grew show [] instead of null.
    json growth = json::array();
    for (const auto& step : pool.growth)
        growth.push_back({{"wavesStarted", step.mark}, {"size", step.size}});
    // Both counts come from CountObjects on the pool's lists at the moment of the dump.
    return {
        {"active", CountObjects(pool.activeList)}, {"free", CountObjects(pool.freeList)}, {"growth", growth}};
}

// The pools name themselves through ForEachNamed, and the generic lambda lets one body serve pools
// of different element types. A pool that the visitor reaches needs no line here.
json Pools(const PlayPools& pools) {
    json all = json::object();
    pools.ForEachNamed([&](const char* name, const auto& pool) { all[name] = Pool(pool); });
    return all;
}

// Called only with a player that exists; Play checks the pointer first. The state is written as
// its enum number, so reordering that enum changes the dump.
json PlayerState(const Player& p) {
    return {{"state", int(p.state)},
            {"lives", p.lives},
            {"maxLives", p.maxLives},
            {"shells", p.shells},
            {"shellCapacity", p.shellCapacity},
            {"grenades", p.grenades},
            {"maxGrenades", p.maxGrenades},
            {"bodyAngle", p.bodyAngle},
            {"handsAngle", p.handsAngle},
            {"deadTime", p.deadTime}};
}

// Walks the active list only, so zombies waiting in the free list don't appear. Entries keep the
// list's order, and an empty field gives [].
json Zombies(const PlayPools& pools) {
    json zombies = json::array();
    for (auto it = pools.Get<Zombie>().activeList.GetHead(); it; it = it->next) {
        Zombie* z = it->value;
        zombies.push_back({{"type", int(z->zombieType)},
                           {"state", int(z->state)},
                           {"layer", z->layer},
                           {"x", z->GetPositionX()},
                           {"y", z->GetPositionY()},
                           {"hitPoints", z->hitPoints}});
    }
    return zombies;
}

// Same walk as Zombies, over the active items.
json Items(const PlayPools& pools) {
    json items = json::array();
    for (auto it = pools.Get<Item>().activeList.GetHead(); it; it = it->next) {
        Item* item = it->value;
        items.push_back({{"kind", int(item->kind)},
                         {"x", item->GetPositionX()},
                         {"y", item->GetPositionY()},
                         {"fading", item->isFadingOut}});
    }
    return items;
}

// VisitWaveSchedule supplies each name and value, so the keys here follow that visitor. The object
// is created up front so that a visit yielding nothing would still give {} and not null.
json Schedule(const WaveSchedule& s) {
    json schedule = json::object();
    VisitWaveSchedule(s, [&](const char* name, auto value) { schedule[name] = value; });
    return schedule;
}

// Active heads only, in list order. IsOnGround is asked at dump time, next to the raw bounce
// count.
json Heads(const PlayPools& pools) {
    json heads = json::array();
    for (auto it = pools.Get<ZombieHead>().activeList.GetHead(); it; it = it->next) {
        ZombieHead* h = it->value;
        heads.push_back({{"x", h->GetPositionX()},
                         {"y", h->GetPositionY()},
                         {"hitPoints", h->hitPoints},
                         {"bounceCount", h->bounceCount},
                         {"onGround", h->IsOnGround()}});
    }
    return heads;
}

// Screen pixels, y up, as touches.
json CrosshairState(const ::Crosshair& c) {
    const engine::Vec2 p = c.GetPosition();
    return {{"visible", c.IsShown()}, {"x", p.x}, {"y", p.y}};
}

} // namespace

// Adds nothing to the root when there is no game manager or no play layer, so a missing "play" key
// means that no game screen existed at the time of the dump.
void host::dump::Play(nlohmann::json& root) {
    GameManager* manager = GameManager::InstanceOrNull();
    PlayLayer* l = manager ? manager->GetPlayLayer() : nullptr;
    if (!l) return;
    // The layer's state is read through this view, apart from the pause flag and the live zombie
    // count, which are asked of the layer itself.
    const PlayLayerView v = l->View();
    const PlaySession& session = v.session;
    // "tutorial" is true for either tutorial and "grenadeTutorial" tells them apart: the grenade
    // one gives true and true, the other alone gives true and false. "wavesStarted" is the pools'
    // growth mark, the same count that the growth steps are stamped with, so the two can be
    // compared directly.
    json play = {
        {"state", int(session.playState)},
        {"menu", int(session.menu)},
        {"stage", session.currentStage},
        {"shotKills", v.shot.kills},
        {"shotPelletsLeft", v.shot.pelletsLeft},
        {"newHighscoreMsgDone", v.counters.newHighscoreMsgDone},
        {"time", session.time},
        {"newGame", session.newGame},
        {"gameInProgress", session.gameInProgress},
        {"ignoreNextTouch", session.ignoreNextTouch},
        {"tutorialDelay", session.tutorialDelay},
        {"houseAdDelay", v.houseAdDelay},
        {"message", v.banner.text},
        {"messageState", int(v.banner.state)},
        {"paused", l->IsGamePaused()},
        {"tutorial", session.showingTutorial || session.showingGrenadeTutorial},
        {"grenadeTutorial", session.showingGrenadeTutorial},
        {"pools", Pools(v.pools)},
        {"wavesStarted", v.pools.GetGrowthMark()},
        {"zombies", Zombies(v.pools)},
        {"items", Items(v.pools)},
        {"schedule", Schedule(v.schedule)},
        {"liveZombies", l->GetLiveZombiesCount()},
        {"cleanStageBonusGiven", v.cleanStageBonusGiven},
        {"lastCleanStageBonusTime", v.lastCleanStageBonusTime},
        {"heads", Heads(v.pools)},
        {"crosshair", CrosshairState(v.crosshair)},
        {"pauseFocus", v.pauseFocus.GetIndex()},
    };
    // The counters are listed in a table of keys and member pointers and land beside the fixed
    // keys. A counter whose key equals one of those would overwrite it.
    for (const CounterField& f : GameCounterFields())
        play[f.key] = v.counters.*f.value;
    // Without a player the key is left out, not written as null.
    if (v.player) play["player"] = PlayerState(*v.player);
    // Moved because the tree can be large and isn't used again here.
    root["play"] = std::move(play);
}
