#pragma once
// The developer option --start-stage: a new game on a stage as soon as the menus first run, started by the
// game's StartNewGame, as the stage select starts one.
namespace host {

// `stage` 1..3. Waits in the scheduler until the loading scene has handed over to the menus.
void scheduleStageStart(int stage);

} // namespace host
