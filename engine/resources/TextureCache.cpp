/*
 * Keeps one retained texture per picture, whatever scale its art is loaded at. addImage resolves
 * the name, looks for the key, then takes pixels from the caller, from ImagePrefetch or from the
 * file, in that order. setContentScale swaps pixels inside the existing textures, so pointers held
 * elsewhere stay valid. New or changed textures pass through the uploader when one is set.
 */
#include "engine/resources/TextureCache.h"

#include "engine/resources/AssetLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ImageLoader.h"
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/Texture2D.h"

#include <cstdio>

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
    const FileUtils& files = FileUtils::instance();
    const std::string path = files.fullPathForFilename(nameOrPath);
    const std::string key = FileUtils::scaledPath(path, 1);
    if (auto it = textures.find(key); it != textures.end()) return it->second;

    std::optional<LoadedImage> prefetched;
    // The caller's image counts only if it came from the path the name resolves to now; pixels
    // from another scale's file would be stored with the wrong scale.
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
        texture =
            Texture2D::createWithPixels(ahead->image.width, ahead->image.height, std::move(ahead->image.rgba),
                                        float(FileUtils::scaleOfPath(path)));
        if (!texture) error = path + ": empty image";
    }
    if (!texture) {
        // One line the first time, with the reason when the file is there; every miss is counted.
        AssetLog::recordMissing(nameOrPath, FileUtils::instance().isFileExist(path) ? error : "");
        return nullptr;
    }
    // Set before the uploader runs: releasePixels does nothing for a texture without a source
    // file.
    texture->setSourceFile(path);
    texture->retain();
    textures.emplace(key, texture);
    if (uploader) uploader(*texture);
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& nameOrPath) const {
    auto it = textures.find(FileUtils::scaledPath(FileUtils::instance().fullPathForFilename(nameOrPath), 1));
    return it == textures.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    for (auto& [path, texture] : textures)
        texture->release();
    textures.clear();
}

} // namespace engine

namespace engine {

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures, [](const auto& entry) {
        // A count of 1 is the cache's own reference, so nobody else holds the texture and this
        // release is its last.
        if (entry.second->getReferenceCount() != 1) return false;
        entry.second->release();
        return true;
    });
}

void TextureCache::setContentScale(int scale) {
    FileUtils& files = FileUtils::instance();
    files.setContentScale(scale);
    for (auto& [key, texture] : textures) {
        // The key is the path at scale 1. A texture whose file stays the same, such as one at 1
        // with no art at 2, is skipped without decoding.
        const std::string path = files.fullPathForFilename(key, scale);
        if (path == texture->getSourceFile()) continue;
        std::string error;
        if (!texture->replaceFromFile(path, float(FileUtils::scaleOfPath(path)), error))
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str()); // keeps the pixels it has
        else if (uploader)
            uploader(*texture);
    }
}

size_t TextureCache::heldPixelBytes() const {
    size_t bytes = 0;
    // Asks holdsPixels, since getPixels would read released ones back from the file. A 64 by 32
    // texture counts 8192 bytes.
    for (const auto& [key, texture] : textures)
        if (texture->holdsPixels())
            bytes += size_t(texture->getPixelsWide()) * size_t(texture->getPixelsHigh()) * 4;
    return bytes;
}

} // namespace engine
