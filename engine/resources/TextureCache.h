#pragma once
// Textures by full path (of the art at 1: a texture stays one object at every content scale). A name is
// resolved through FileUtils first.
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

class Texture2D;
struct LoadedImage;

class TextureCache {
public:
    static TextureCache& instance();
    TextureCache() = default;
    ~TextureCache() { removeAllTextures(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null (and a recorded missing asset) when the file is missing or refused. An image that ImagePrefetch
    // has under way is taken from there (waited for).
    Texture2D* addImage(const std::string& nameOrPath);
    // The same with the file already loaded as `ahead` from `aheadPath`, used when that is the path the
    // name resolves to now (a sheet's page, loaded with its sheet).
    Texture2D* addImage(const std::string& nameOrPath, LoadedImage* ahead, const std::string& aheadPath);
    Texture2D* textureForKey(const std::string& nameOrPath) const;
    void removeAllTextures();
    // Lets go of every texture only the cache holds (no sprite, frame or font shows it): the picture of a
    // scene that is gone leaves the device, and is read again if a scene asks for it once more.
    void removeUnusedTextures();
    // Sets FileUtils' content scale and gives every texture the pixels of its file at that scale (where
    // there is one; else its file at 1). Sprites and frames keep their geometry: it is in design units.
    void setContentScale(int scale);
    // Called with every texture made or given new pixels, while set: a window's renderer uploads it there
    // and then, so the pixels go at once rather than at its first draw (the start decodes all its pictures
    // at once; held until drawn, they would all be held together).
    void setUploader(std::function<void(Texture2D&)> upload) { uploader = std::move(upload); }
    // Bytes of decoded pixels the textures hold now (those not yet uploaded, or read back).
    size_t heldPixelBytes() const;

private:
    std::unordered_map<std::string, Texture2D*> textures; // retained
    std::function<void(Texture2D&)> uploader;
};

} // namespace engine
