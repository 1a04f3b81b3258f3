#pragma once
// The developer options --start-stage, --start-wave and --continue: as soon as the menus first run, a new
// game on a stage (started by the game's StartNewGame as the stage select starts one, at wave 1 or at a
// given wave), or the saved game continued by the game's ContinueGame as the main menu's YES does.
namespace host {

// `stage` 1..3, `wave` 1 and up. Waits in the scheduler until the loading scene has handed over to the menus.
void scheduleStageStart(int stage, int wave = 1);
// With nothing to continue the menus stay, and a notice on stderr says so.
void scheduleContinue();

} // namespace host
