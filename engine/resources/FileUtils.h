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
    std::string fullPathForFilename(const std::string& name) const;
    // The name a file of the game's ships under: PNG for a PVR texture, OGG Vorbis for a WAV; otherwise
    // the name itself.
    static std::string shippedName(const std::string& name);
    bool isFileExist(const std::string& path) const;
    bool readFile(const std::string& path, std::vector<uint8_t>& out) const;

private:
    std::string root;
    std::vector<std::string> searchPaths;
};

} // namespace engine
