#pragma once
// A new game on a stage, started as the stage select starts one: the play layer prepares it, the game scene
// shows the play layer, and the game music starts.

// `stage` 1..3. False (and nothing done) while there is no play layer yet.
bool StartNewGame(int stage);
