#pragma once
// The saved game is not guarded by the progress hash, so a store edited by hand can hold one the game
// never writes (no lives left, say, which would never end). Such a game is not offered to continue.
class GameManager;

// Whether every saved-game value is one the game itself can write.
bool IsSavedGameWhole(GameManager& manager);
