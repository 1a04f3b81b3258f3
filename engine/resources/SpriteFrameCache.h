#pragma once
// Sprite frames by name, loaded from XML property-list sheets (frames with frame, offset, rotated,
// sourceColorRect and sourceSize; metadata with format 2, size and textureFileName).
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    SpriteFrameCache() = default;
    ~SpriteFrameCache() { removeAllSpriteFrames(); }
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Loads a sheet once; a missing or malformed sheet or page is recorded and skipped.
    void addSpriteFramesWithFile(const std::string& plist);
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
