#pragma once
// Puts the generated sprite sheets into the sprite-frame cache, as the game's start-up does.
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceCaches.h"
#include "engine/resources/SpriteFrameCache.h"

inline void LoadGameSheets() {
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(GF_RESOURCE_DIR);
    files.setSearchPaths({"desktop/graphics", "desktop/sounds", "desktop/music", "desktop/levels"});
    for (const char* sheet :
         {"game_sprites1.plist", "game_sprites2.plist", "game_sprites3.plist", "explosions.plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
}

// Empties the cache again, so that every test starts from the same state.
inline void UnloadGameSheets() {
    engine::purgeCaches();
}
