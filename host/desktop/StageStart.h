#pragma once
// The developer options --start-stage and --start-wave: a new game on a stage as soon as the menus first
// run, started by the game's StartNewGame as the stage select starts one, at wave 1 or at a given wave.
namespace host {

// `stage` 1..3, `wave` 1 and up. Waits in the scheduler until the loading scene has handed over to the menus.
void scheduleStageStart(int stage, int wave = 1);

} // namespace host
