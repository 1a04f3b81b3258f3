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
#include "host/desktop/DumpSections.h"

namespace {

using nlohmann::json;

// An object in neither list is counted nowhere, so a sum of the two that shrinks between two dumps
// points to one that was lost.
template <class T> json Pool(const ObjectPool<T>& pool) {
    return {{"active", CountObjects(pool.activeList)}, {"free", CountObjects(pool.freeList)}};
}

// The rows are written by hand: a pool added to the play layer stays out of the dump until it gets
// a row here.
json Pools(PlayLayer& l) {
    return {
        {"Zombie", Pool(l.m_zombiePool)},
        {"ZombieExplode", Pool(l.m_zombieExplodePool)},
        {"ZombieHead", Pool(l.m_zombieHeadPool)},
        {"PlayerExplode", Pool(l.m_playerExplodePool)},
        {"ShotgunShell", Pool(l.m_shotgunShellPool)},
        {"ShotgunFX", Pool(l.m_shotgunFXPool)},
        {"Molehill", Pool(l.m_molehillPool)},
        {"Bullet", Pool(l.m_bulletPool)},
        {"Grenade", Pool(l.m_grenadePool)},
        {"BloodStreak", Pool(l.m_bloodStreakPool)},
        {"BloodStreak2", Pool(l.m_bloodStreak2Pool)},
        {"BloodDrop", Pool(l.m_bloodDropPool)},
        {"Item", Pool(l.m_itemPool)},
        {"Explosion", Pool(l.m_explosionPool)},
    };
}

// The state goes out as the enum's number, so reordering the enum changes what older dumps mean.
// Takes a reference: the caller checks that there is a player first.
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

// One entry per node of the pool's active list, in list order and whatever the zombie's state. Its
// length therefore goes with the pool's "active" count, while "liveZombies" comes from the play
// layer's own count.
json Zombies(PlayLayer& l) {
    json zombies = json::array();
    // The walk only reads, so following `next` from the current node is sound; taking a zombie off
    // the list inside the loop would not be.
    for (auto it = l.m_zombiePool.activeList.GetHead(); it; it = it->next) {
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

// The same walk as for the zombies. Starting from json::array() makes an empty field dump as [],
// where a default json would dump as null.
json Items(PlayLayer& l) {
    json items = json::array();
    for (auto it = l.m_itemPool.activeList.GetHead(); it; it = it->next) {
        Item* item = it->value;
        items.push_back({{"kind", int(item->kind)},
                         {"x", item->GetPositionX()},
                         {"y", item->GetPositionY()},
                         {"fading", item->isFadingOut}});
    }
    return items;
}

// The visitor calls back with each field's name and value, and the generic lambda takes whatever
// type comes, as long as json can be made from it. The names become the keys, so two equal ones
// would leave only the later value.
json Schedule(PlayLayer& l) {
    json schedule = json::object();
    VisitWaveSchedule(l.m_schedule, [&](const char* name, auto value) { schedule[name] = value; });
    return schedule;
}

// The play layer is looked up on each call, not kept. Without a game manager or a play layer the
// "play" key is absent altogether, so a reader of the dump has to test for it before looking
// inside.
const host::DumpSectionRegistrar playSection("play", [](json& root) {
    GameManager* manager = GameManager::Singleton;
    PlayLayer* l = manager ? manager->GetPlayLayer() : nullptr;
    if (!l) return;
    // A brace list becomes a json object only while each row is a pair that starts with a string;
    // one row of another shape would turn the whole into an array. "tutorial" is true for either
    // tutorial and "grenadeTutorial" for one of them, so both true means the grenade tutorial is
    // up.
    json play = {
        {"state", l->m_playState},
        {"menu", l->m_menu},
        {"stage", l->m_currentStage},
        {"wave", l->m_wave},
        {"score", l->m_score},
        {"kills", l->m_kills},
        {"headshotKills", l->m_headshotKills},
        {"bodyshotKills", l->m_bodyshotKills},
        {"legshotKills", l->m_legshotKills},
        {"throwingKills", l->m_throwingKills},
        {"fallingKills", l->m_fallingKills},
        {"bombieKills", l->m_bombieKills},
        {"criticalKills", l->m_criticalKills},
        {"headJuggleKills", l->m_headJuggleKills},
        {"headBowlingKills", l->m_headBowlingKills},
        {"fallingKillsInRow", l->m_fallingKillsInRow},
        {"shotKills", l->m_shotKills},
        {"shotPelletsLeft", l->m_shotPelletsLeft},
        {"newHighscoreMsgDone", l->m_newHighscoreMsgDone},
        {"time", l->m_time},
        {"newGame", l->m_newGame},
        {"gameInProgress", l->m_gameInProgress},
        {"ignoreNextTouch", l->m_ignoreNextTouch},
        {"tutorialDelay", l->m_tutorialDelay},
        {"houseAdDelay", l->m_houseAdDelay},
        {"message", l->m_messageText},
        {"messageState", l->m_messageState},
        {"paused", l->IsGamePaused()},
        {"tutorial", l->m_showingTutorial || l->m_showingGrenadeTutorial},
        {"grenadeTutorial", l->m_showingGrenadeTutorial},
        {"pools", Pools(*l)},
        {"zombies", Zombies(*l)},
        {"items", Items(*l)},
        {"schedule", Schedule(*l)},
        {"liveZombies", l->GetLiveZombiesCount()},
        {"cleanStageBonusGiven", l->m_cleanStageBonusGiven},
        {"lastCleanStageBonusTime", l->m_lastCleanStageBonusTime},
    };
    // Added apart from the list above because PlayerState dereferences the pointer; with no player
    // the key is left out.
    if (l->m_pPlayer) play["player"] = PlayerState(*l->m_pPlayer);
    root["play"] = std::move(play);
});

} // namespace
