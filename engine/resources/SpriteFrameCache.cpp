/*
 * Turns XML property-list sheets into named frames that share one texture page.
 * addSpriteFramesWithFile takes the sheet's bytes from ImagePrefetch or reads them itself, gets
 * the page from TextureCache, then runs the entries through readFrame, which checks the numbers
 * and converts them from art pixels to design units. Good frames land in a name map; bad ones are
 * gathered in SkippedFrames and reported in one line. A second set remembers loaded sheets, so a
 * repeated request costs no parsing.
 */
#include "engine/resources/SpriteFrameCache.h"

#include "engine/resources/AssetLog.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ImagePrefetch.h"
#include "engine/resources/PlistGeometry.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// The value element that follows <key>name</key> in a plist <dict>.
pugi::xml_node dictValue(pugi::xml_node dict, const char* name) {
    // A plist dict is a flat run of key, value, key, value, so the value is the sibling right
    // after the matching key. No match gives a null node, whose name and text read as empty
    // strings in pugixml, so callers can chain lookups without checks in between.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        if (std::strcmp(key.child_value(), name) == 0) return key.next_sibling();
    return {};
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool parseGeometry(const char* text, Rect& out) {
    return parsePlistRect(text, out);
}
bool parseGeometry(const char* text, Vec2& out) {
    return parsePlistPoint(text, out);
}

// A "{...}" string under `key`, or an explanation of what is wrong with it.
template <class T> bool readGeometry(pugi::xml_node dict, const char* key, T& out, std::string& error) {
    const pugi::xml_node value = dictValue(dict, key);
    if (!value) {
        error = std::string("missing '") + key + "'";
        return false;
    }
    if (std::strcmp(value.name(), "string") != 0 || !parseGeometry(value.child_value(), out)) {
        error = std::string("bad '") + key + "': \"" + AssetLog::printable(value.child_value(), 40) + "\"";
        return false;
    }
    return true;
}

bool readFlag(pugi::xml_node dict, const char* key, bool& out, std::string& error) {
    // A plist stores a boolean as the element's name, not its text. A missing key gives an empty
    // name, which matches neither word and so ends in the error.
    const char* name = dictValue(dict, key).name();
    out = std::strcmp(name, "true") == 0;
    if (out || std::strcmp(name, "false") == 0) return true;
    error = std::string("missing or bad '") + key + "'";
    return false;
}

// Larger than any picture we make; sizes and offsets past it are nonsense that would only overflow later.
constexpr float kMaxExtent = 16384;

// NaN fails both comparisons, so it counts as outside.
bool withinExtent(float v) {
    return v >= -kMaxExtent && v <= kMaxExtent;
}

// The part of the page a frame covers (turned frames are stored rotated) must lie inside the page.
bool insidePage(const Rect& frame, bool rotated, const Texture2D& page) {
    // A frame displayed 30 wide and 50 high but stored turned covers 50 by 30 of the page, hence
    // the swap. The page size is in design units, so the caller must scale the frame first.
    const float w = rotated ? frame.size.height : frame.size.width;
    const float h = rotated ? frame.size.width : frame.size.height;
    const Size size = page.getContentSize();
    return frame.origin.x >= 0 && frame.origin.y >= 0 && frame.origin.x + w <= size.width &&
           frame.origin.y + h <= size.height;
}

Rect divided(const Rect& r, float s) {
    return Rect(r.origin.x / s, r.origin.y / s, r.size.width / s, r.size.height / s);
}

// One frame entry, or an explanation of what is wrong with it. The sheet's numbers are pixels of the art
// at `scale`; the frame keeps them in design units.
bool readFrame(pugi::xml_node dict, Texture2D* page, float scale, SpriteFrame*& out, std::string& error) {
    Rect frame, colorRect;
    Vec2 offset, sourceSize;
    bool rotated = false;
    // The first failed read leaves its reason in `error` and stops the rest. sourceColorRect must
    // be present and well formed, though its value goes no further.
    if (!readGeometry(dict, "frame", frame, error) || !readGeometry(dict, "offset", offset, error) ||
        !readFlag(dict, "rotated", rotated, error) ||
        !readGeometry(dict, "sourceColorRect", colorRect, error) ||
        !readGeometry(dict, "sourceSize", sourceSize, error))
        return false;
    if (frame.size.width <= 0 || frame.size.height <= 0 || sourceSize.x <= 0 || sourceSize.y <= 0) {
        error = "empty 'frame' or 'sourceSize'";
        return false;
    }
    // At scale 2 a frame 128 pixels wide becomes 64 units. This comes before the page test because
    // getContentSize is already divided by the texture's scale.
    frame = divided(frame, scale), offset = offset * (1 / scale), sourceSize = sourceSize * (1 / scale);
    if (!insidePage(frame, rotated, *page)) {
        error = "'frame' reaches outside the " + std::to_string(page->getPixelsWide()) + "x" +
                std::to_string(page->getPixelsHigh()) + " page";
        return false;
    }
    if (!withinExtent(sourceSize.x) || !withinExtent(sourceSize.y) || !withinExtent(offset.x) ||
        !withinExtent(offset.y)) {
        error = "absurd 'sourceSize' or 'offset'";
        return false;
    }
    out = SpriteFrame::create(page, frame, rotated, offset, Size(sourceSize.x, sourceSize.y));
    return out != nullptr;
}

// The frames a sheet skips, told in one line for the sheet.
class SkippedFrames {
public:
    void add(const char* name, const std::string& reason) {
        // With 11 bad frames, eight are spelled out and report adds "and 3 more"; the count goes
        // on past the limit.
        if (count++ < kListed)
            listed += std::string(listed.empty() ? "" : "; ") + "frame '" + AssetLog::printable(name, 60) +
                      "' skipped: " + reason;
    }
    void report(const std::string& path) const {
        if (count == 0) return;
        std::fprintf(stderr, "%s: %s", AssetLog::printable(path).c_str(), listed.c_str());
        if (count > kListed) std::fprintf(stderr, "; and %zu more frames skipped", count - kListed);
        std::fprintf(stderr, "\n");
    }

private:
    static constexpr size_t kListed = 8;
    std::string listed;
    size_t count = 0;
};

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

std::string SpriteFrameCache::pageFileOf(const std::string& plistPath, const std::vector<uint8_t>& bytes) {
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) return {};
    const pugi::xml_node metadata = dictValue(doc.child("plist").child("dict"), "metadata");
    const pugi::xml_node pageName = dictValue(metadata, "textureFileName");
    if (std::strcmp(pageName.name(), "string") != 0) return {};
    return directoryOf(plistPath) + pageName.child_value();
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::string path = FileUtils::instance().fullPathForFilename(plist);
    // Keyed by the path at scale 1, so a sheet loaded from one scale's file isn't loaded again
    // after the content scale changes.
    if (loadedSheets.count(FileUtils::scaledPath(path, 1))) return;

    std::optional<LoadedSheet> ahead = ImagePrefetch::instance().takeSheet(path);
    std::vector<uint8_t> bytes;
    // A prefetched sheet carries its own read result, so the file isn't read a second time here.
    // The early returns below leave loadedSheets alone, and a later call tries again.
    if (ahead ? !ahead->read : !FileUtils::instance().readFile(path, bytes)) {
        AssetLog::recordMissing(plist);
        return;
    }
    if (ahead) bytes = std::move(ahead->plist);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node framesDict = dictValue(root, "frames");
    const pugi::xml_node metadata = dictValue(root, "metadata");
    const pugi::xml_node format = dictValue(metadata, "format");
    const pugi::xml_node pageName = dictValue(metadata, "textureFileName");
    // The first failing test names the problem; the parse result comes first, since lookups in a
    // broken document would give a misleading reason.
    const char* problem = !parsed                                       ? parsed.description()
                          : std::strcmp(framesDict.name(), "dict") != 0 ? "no frames dictionary"
                          : std::strcmp(format.child_value(), "2") != 0 ? "metadata format is not 2"
                          : std::strcmp(pageName.name(), "string") != 0 ? "no textureFileName"
                                                                        : nullptr;
    if (problem) {
        AssetLog::recordMissing(plist, path + ": malformed sheet: " + problem);
        return;
    }
    // The page the worker decoded, when it is the file the cache would load now.
    const std::string pageFile = directoryOf(path) + pageName.child_value();
    LoadedImage* pageAhead = ahead && !ahead->pagePath.empty() ? &ahead->page : nullptr;
    Texture2D* page =
        TextureCache::instance().addImage(pageFile, pageAhead, pageAhead ? ahead->pagePath : "");
    if (!page) return; // recorded by the texture cache

    const float scale = float(FileUtils::scaleOfPath(path));
    SkippedFrames skipped;
    // A bad entry costs that one frame and the loop goes on. The preset reason is for a value that
    // isn't a dict; readFrame overwrites it with what its checks find.
    for (pugi::xml_node key = framesDict.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node entry = key.next_sibling();
        SpriteFrame* frame = nullptr;
        std::string error = "not a dictionary";
        if (std::strcmp(entry.name(), "dict") == 0 && readFrame(entry, page, scale, frame, error))
            addSpriteFrame(frame, key.child_value());
        else
            skipped.add(key.child_value(), error);
    }
    skipped.report(path);
    loadedSheets.insert(FileUtils::scaledPath(path, 1));
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) AssetLog::recordMissing(name);
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames.find(name);
    return it == frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // A new name starts from the null pointer that frames[name] inserts. A name already present
    // gets the new frame in place of the old, so the sheet loaded last wins.
    assignRetained(frames[name], frame);
}

void SpriteFrameCache::removeAllSpriteFrames() {
    // The map holds raw pointers, so the references must be given back before clear. The loaded
    // sheets are forgotten too; otherwise asking for one again would return early and its frames
    // would stay absent.
    for (auto& [name, frame] : frames)
        frame->release();
    frames.clear();
    loadedSheets.clear();
}

} // namespace engine
