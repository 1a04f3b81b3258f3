#pragma once
// The game in progress counted: its wave, its score and its kills by kind. One table lists every counter
// with its state-dump key, its value at the start of a game, the saved game's copy and its row in the
// statistics panel; resetting, saving, dumping and the panel all go through it.
#include <span>

class GameManager;

struct GameCounters {
    int wave = 0;
    int score = 0;
    int kills = 0;
    int headshotKills = 0;
    int bodyshotKills = 0;
    int legshotKills = 0;
    int throwingKills = 0;
    int fallingKills = 0;
    int bombieKills = 0;
    int criticalKills = 0;
    int headJuggleKills = 0;
    int headBowlingKills = 0;
    int fallingKillsInRow = 0;
    bool newHighscoreMsgDone = false; // the high-score banner has been shown in this game
};

// The latest shot, until every one of its pellets is decided.
struct ShotTally {
    int kills = 0;       // zombies it killed
    int pelletsLeft = 0; // pellets not yet decided
};

struct CounterField {
    const char* key; // in the state dump
    int GameCounters::*value;
    int start;                  // at the start of a game
    int (GameManager::*load)(); // the saved game's copy, through the record's accessors
    void (GameManager::*save)(int);
    const char* statName; // its row in the statistics panel, or null
    int statShift;        // added to the value shown there
};

// In the statistics panel's order.
std::span<const CounterField> GameCounterFields();
constexpr int kStatRows = 10; // the counters with a statistics row

// Every counter of the table at its start value; the high-score flag goes with the game's set-up.
void ResetGameCounters(GameCounters& counters);
// Into the saved game, or back from it.
void SaveGameCounters(const GameCounters& counters, GameManager& manager);
void LoadGameCounters(GameCounters& counters, GameManager& manager);
