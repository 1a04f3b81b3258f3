#pragma once
// Told just before a game starts, and how: the host records a person's games from here, and a replay
// starts its game the same way (StartNewGame, ContinueGame).
#include <functional>

struct GameStart {
    bool continued = false; // the main menu's YES; else a new game from the stage select
    bool live = false;      // continued: the game left through QUIT, still in memory
    int stage = 1;          // 1..3
    int firstWave = 1;      // a new game: the wave it begins at
};

using GameStartListener = std::function<void(const GameStart&)>;

// One listener; empty stops it.
void SetGameStartListener(GameStartListener listener);
void NotifyGameStart(const GameStart& start);
