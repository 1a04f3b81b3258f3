#include "engine/resources/TextureCache.h"

#include "engine/resources/AssetLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ImageLoader.h"
#include "engine/resources/Texture2D.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
bool alreadyReported(const std::string& name) {
    const auto& names = AssetLog::missing();
    return std::find(names.begin(), names.end(), name) != names.end();
}
} // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& nameOrPath) {
    const std::string path = FileUtils::instance().fullPathForFilename(nameOrPath);
    if (auto it = textures.find(path); it != textures.end()) return it->second;

    DecodedImage image;
    std::string error;
    Texture2D* texture = nullptr;
    if (loadImageFile(path, image, error)) {
        texture = Texture2D::createWithPixels(image.width, image.height, std::move(image.rgba));
        if (!texture) error = path + ": empty image";
    }
    if (!texture) {
        // The reason is worth one line the first time; the miss itself is counted every time.
        if (!alreadyReported(nameOrPath) && FileUtils::instance().isFileExist(path))
            std::fprintf(stderr, "%s\n", error.c_str());
        AssetLog::recordMissing(nameOrPath);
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
