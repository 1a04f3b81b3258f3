#pragma once
// File lookup: a resource root and search paths below it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return root; }
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths; }

    // The first existing of root/path/name for each search path, then root/name; an absolute name that
    // exists is returned as it is; the name itself when nothing exists. Where name is not, its shipped
    // name is tried (shippedName): the tree ships "NAME.pvr" as "NAME.png" and "NAME.wav" as "NAME.ogg".
    // At a content scale of 2 a file of the larger art (scaledPath) is taken where there is one.
    std::string fullPathForFilename(const std::string& name) const;
    std::string fullPathForFilename(const std::string& name, int scale) const;

    // Texture pixels per design unit of the art looked up (1 or 2): the larger art lies in folders named
    // as the others with "@2x" added ("desktop/graphics@2x"), its files named as at 1.
    void setContentScale(int scale) { contentScale = scale; }
    int getContentScale() const { return contentScale; }
    // The scale a file was drawn at: 2 in a folder whose name ends in "@2x", else 1.
    static int scaleOfPath(const std::string& path);
    // The same file at the other scale: "a/graphics/x.png" at 2 is "a/graphics@2x/x.png", and back.
    static std::string scaledPath(const std::string& path, int scale);
    // The name a file of the game's ships under: PNG for a PVR texture, OGG Vorbis for a WAV; otherwise
    // the name itself.
    static std::string shippedName(const std::string& name);
    bool isFileExist(const std::string& path) const;
    bool readFile(const std::string& path, std::vector<uint8_t>& out) const;

private:
    std::string unscaledPath(const std::string& name) const; // the lookup as the art's own scale has it

    std::string root;
    std::vector<std::string> searchPaths;
    int contentScale = 1;
};

} // namespace engine
