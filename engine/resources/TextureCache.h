#pragma once
// Textures by full path. A name is resolved through FileUtils first.
#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;

class TextureCache {
public:
    static TextureCache& instance();
    TextureCache() = default;
    ~TextureCache() { removeAllTextures(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null (and a recorded missing asset) when the file is missing or refused.
    Texture2D* addImage(const std::string& nameOrPath);
    Texture2D* textureForKey(const std::string& nameOrPath) const;
    void removeAllTextures();

private:
    std::unordered_map<std::string, Texture2D*> textures; // retained
};

} // namespace engine
