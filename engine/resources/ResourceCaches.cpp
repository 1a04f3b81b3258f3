/*
 * Empties the shared caches in a fixed order: sprite frames hold a retained texture, so they go
 * before the texture cache drops its own references.
 */
#include "engine/resources/ResourceCaches.h"

#include "engine/core/Ref.h"
#include "engine/resources/BMFont.h"
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace engine {

void purgeCaches() {
    ImagePrefetch::instance().clear();
    AutoreleasePool::instance().clear();
    SpriteFrameCache::instance().removeAllSpriteFrames();
    BMFont::purgeCache();
    TextureCache::instance().removeAllTextures();
}

} // namespace engine
