#pragma once
// The game's own trace events (Common/Trace.h). Each call is one check while nobody listens; the event is
// built only when the trace is on.
#include "Common/Trace.h"

class PlayLayer;
class Zombie;
struct WaveSchedule;

class GameTrace {
public:
    // "wave": a wave starts with the schedule just drawn.
    static void OnWave(int wave, const WaveSchedule& schedule, float houseAdDelay) {
        if (Trace::IsOn()) WriteWave(wave, schedule, houseAdDelay);
    }
    // "spawn": the zombie just created; "live" is counted after it joined.
    struct Spawn {
        const char* channel; // "walking", "falling", "throwing", "bombie" or "rising"
        bool boost = false;  // it sprints once past a point
        bool variant = false;
        bool burst = false; // a burst spawn rather than a regular one
        int tick = -1;      // the walking tick counter, for the walking channel's zombies
    };
    static void OnSpawn(PlayLayer& layer, Zombie* zombie, const Spawn& spawn) {
        if (Trace::IsOn()) WriteSpawn(layer, zombie, spawn);
    }
    // "timer": a channel's timer ran out and spawned nothing ("skipped" or "capped"); `tick` is the walking
    // tick counter, -1 for the other channels.
    static void OnTimer(const char* channel, const char* outcome, int tick) {
        if (Trace::IsOn()) WriteTimer(channel, outcome, tick);
    }
    // "item": `action` is "spawned", "collected" or "lost".
    static void OnItem(int kind, const char* action) {
        if (Trace::IsOn()) WriteItem(kind, action);
    }
    // "player": `what` is "hit", "died" or "item" (with the item's kind; -1 for none).
    static void OnPlayer(const char* what, int lives, int itemKind = -1) {
        if (Trace::IsOn()) WritePlayer(what, lives, itemKind);
    }
    // "score": every change of the score, so that the points add up to it. A new game's reset comes with
    // "reset": true.
    static void OnScore(int points, int score, bool reset = false) {
        if (Trace::IsOn()) WriteScore(points, score, reset);
    }
    // "kill": one per kill handler called, named by it ("kill", "headshot", "headKilled", ...), with every
    // point that call added (its nested kill included) and the score after it.
    static void OnKill(const char* handler, int zombieType, int points, int score) {
        if (Trace::IsOn()) WriteKill(handler, zombieType, points, score);
    }
    // The "kill" event of one report, written when the report is done, with the points it added.
    class KillScope {
    public:
        KillScope(const char* handler, int zombieType, const int& score)
            : handler(handler), zombieType(zombieType), score(score), before(score) {}
        ~KillScope() { OnKill(handler, zombieType, score - before, score); }
        KillScope(const KillScope&) = delete;
        KillScope& operator=(const KillScope&) = delete;

    private:
        const char* handler;
        int zombieType;
        const int& score;
        int before;
    };
    // "bonus": a named bonus, before its points.
    static void OnBonus(const char* what, int points) {
        if (Trace::IsOn()) WriteBonus(what, points);
    }
    // "banner": every text the centre banner shows.
    static void OnBanner(const char* text) {
        if (Trace::IsOn()) WriteBanner(text);
    }
    // "grenade": "thrown", "bounced", "exploded" or "detonated".
    static void OnGrenade(const char* what) {
        if (Trace::IsOn()) WriteGrenade(what);
    }

    // "unlock": `what` is "stage" or "music"; `index` counts from 0, as the store's keys do ("StageUnlocked1"
    // is stage 2). The "save" that follows every unlock is Trace::OnSave, which the common library shares.
    static void OnUnlock(const char* what, int index) {
        if (Trace::IsOn()) WriteUnlock(what, index);
    }
    // "progressreset": the saved unlocks and statistics failed their check value and start again from zero
    // (stage 1 and track 1 unlocked, the statistics 0); a first start, with nothing saved yet, has none.
    static void OnProgressReset() {
        if (Trace::IsOn()) WriteProgressReset();
    }
    // "savegamedropped": a saved game holding values the game never writes is not offered to continue; `wave`
    // is the wave it claimed.
    static void OnSavegameDropped(int wave) {
        if (Trace::IsOn()) WriteSavegameDropped(wave);
    }
    // "gameover": the tap that ends the game-over screen (or a dead player's game left without it), with the
    // game's score and the wave it ended in.
    static void OnGameOver(int score, int wave) {
        if (Trace::IsOn()) WriteGameOver(score, wave);
    }

    static const char* ZombieTypeName(int type);
    static const char* ItemKindName(int kind);

private:
    static void WriteWave(int wave, const WaveSchedule& schedule, float houseAdDelay);
    static void WriteSpawn(PlayLayer& layer, Zombie* zombie, const Spawn& spawn);
    static void WriteTimer(const char* channel, const char* outcome, int tick);
    static void WriteItem(int kind, const char* action);
    static void WritePlayer(const char* what, int lives, int itemKind);
    static void WriteScore(int points, int score, bool reset);
    static void WriteKill(const char* handler, int zombieType, int points, int score);
    static void WriteBonus(const char* what, int points);
    static void WriteBanner(const char* text);
    static void WriteProgressReset();
    static void WriteSavegameDropped(int wave);
    static void WriteGrenade(const char* what);
    static void WriteUnlock(const char* what, int index);
    static void WriteGameOver(int score, int wave);
};
