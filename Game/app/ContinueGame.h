#pragma once
// Continuing a game, as the main menu's "YES, READY MY SHOTGUN" does: the live game left through QUIT if
// the play layer still holds one, else the saved game rebuilt at the start of its wave; then the game scene
// and its music.

// What the main menu offers to continue: a live game, or a saved one past its first wave.
bool HasGameToContinue();
// False (and nothing done) when there is nothing to continue.
bool ContinueGame();
