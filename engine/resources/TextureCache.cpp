#include "engine/resources/TextureCache.h"

#include "engine/resources/AssetLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ImageLoader.h"
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/Texture2D.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& nameOrPath) {
    return addImage(nameOrPath, nullptr, {});
}

Texture2D* TextureCache::addImage(const std::string& nameOrPath, LoadedImage* ahead,
                                  const std::string& aheadPath) {
    const std::string path = FileUtils::instance().fullPathForFilename(nameOrPath);
    if (auto it = textures.find(path); it != textures.end()) return it->second;

    std::optional<LoadedImage> prefetched;
    if (!ahead || aheadPath != path) {
        prefetched = ImagePrefetch::instance().takeImage(path);
        ahead = prefetched ? &*prefetched : nullptr;
    }
    LoadedImage loaded;
    if (!ahead) {
        loaded.ok = loadImageFile(path, loaded.image, loaded.error);
        ahead = &loaded;
    }
    std::string error = std::move(ahead->error);
    Texture2D* texture = nullptr;
    if (ahead->ok) {
        texture = Texture2D::createWithPixels(ahead->image.width, ahead->image.height,
                                              std::move(ahead->image.rgba));
        if (!texture) error = path + ": empty image";
    }
    if (!texture) {
        // One line the first time, with the reason when the file is there; every miss is counted.
        AssetLog::recordMissing(nameOrPath, FileUtils::instance().isFileExist(path) ? error : "");
        return nullptr;
    }
    texture->retain();
    textures.emplace(path, texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& nameOrPath) const {
    auto it = textures.find(FileUtils::instance().fullPathForFilename(nameOrPath));
    return it == textures.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    for (auto& [path, texture] : textures)
        texture->release();
    textures.clear();
}

} // namespace engine
