#pragma once
// Sprite frames by name, loaded from XML property-list sheets (frames with frame, offset, rotated,
// sourceColorRect and sourceSize; metadata with format 2, size and textureFileName).
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    SpriteFrameCache() = default;
    ~SpriteFrameCache() { removeAllSpriteFrames(); }
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Loads a sheet once; a missing or malformed sheet or page is recorded and skipped. A sheet that
    // ImagePrefetch has under way is taken from there (waited for), with its page.
    void addSpriteFramesWithFile(const std::string& plist);
    // The page file a sheet's plist names, beside the plist; empty when it names none. Touches nothing
    // shared, so a worker may ask it.
    static std::string pageFileOf(const std::string& plistPath, const std::vector<uint8_t>& bytes);
    // Null (and a recorded missing asset) when there is no such frame.
    SpriteFrame* spriteFrameByName(const std::string& name);
    // The same lookup without recording a miss (for "is there such a frame" questions).
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeAllSpriteFrames();
    size_t size() const { return frames.size(); }

private:
    std::unordered_map<std::string, SpriteFrame*> frames; // retained
    std::unordered_set<std::string> loadedSheets;
};

} // namespace engine
