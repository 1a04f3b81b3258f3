/*
 * Resolves resource names to paths and reads whole files into memory, through one shared object.
 * The root and search paths should be set before resources are loaded, since each lookup uses
 * their current values.
 */
#include "engine/resources/FileUtils.h"

#include <filesystem>
#include <fstream>

namespace engine {

namespace {
std::string joinPath(const std::string& dir, const std::string& name) {
    // An empty root or search path adds no slash, so a relative name doesn't turn into an absolute
    // one.
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + '/' + name;
}
} // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setResourceRoot(const std::string& r) {
    root = r;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths = paths;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return name;
    if (name.front() == '/') return name;
    // With root assets and search path hd, a.png is tried as assets/hd/a.png, then assets/a.png.
    // Earlier search paths win.
    for (const std::string& dir : searchPaths) {
        std::string candidate = joinPath(joinPath(root, dir), name);
        if (isFileExist(candidate)) return candidate;
    }
    std::string atRoot = joinPath(root, name);
    if (isFileExist(atRoot)) return atRoot;
    return name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing; directories also give
    // false.
    return std::filesystem::is_regular_file(path, ec);
}

bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out) const {
    out.clear();
    if (!isFileExist(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(size_t(size));
    // An empty file is a success with no bytes; a short read leaves nothing behind in out.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace engine
