#pragma once
// One call that lets go of every cached resource.
namespace engine {

// Waits for and drops the prefetches nobody took, drains the autorelease pool, then empties the sprite-frame,
// font and texture caches (users before what they use). Call it after Director::end() once the game's own
// objects are gone: at shutdown, so that everything is freed before SDL goes, and between tests, so that each
// loads what it uses. The caches also release what they still hold when the program exits.
void purgeCaches();

} // namespace engine
