/*
 * Turns asset names into file paths and reads whole files into memory. A lookup first finds the
 * file at the art's own scale, through the search paths in order and then the root, and only then
 * moves to the sibling folder of the wanted scale if the file exists there too. The root, the
 * search paths and the content scale are plain members without a lock, to be set before the
 * lookups that rely on them. No result is kept, so a lookup asks the disk each time.
 */
#include "engine/resources/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

namespace {
// The game asks for its files by the names they were drawn and recorded under; the shipped tree holds them
// compressed (tools/shiptree writes these same names).
constexpr const char* kShipped[][2] = {{".pvr", ".png"}, {".wav", ".ogg"}};
constexpr const char kLarger[] = "@2x";
constexpr size_t kLargerLength = sizeof kLarger - 1;

bool endsWithLarger(const std::string& s, size_t end) {
    // The length test comes first: without it `end - kLargerLength` would wrap around for a short
    // path.
    return end >= kLargerLength && s.compare(end - kLargerLength, kLargerLength, kLarger) == 0;
}

std::string joinPath(const std::string& dir, const std::string& name) {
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

std::string FileUtils::shippedName(const std::string& name) {
    for (const auto& [from, to] : kShipped) {
        const size_t n = std::char_traits<char>::length(from);
        // The strict `>` leaves a bare ".pvr" as it is; "a.pvr" becomes "a.png".
        if (name.size() > n && name.compare(name.size() - n, n, from) == 0)
            return name.substr(0, name.size() - n) + to;
    }
    return name;
}

int FileUtils::scaleOfPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash != std::string::npos && endsWithLarger(path, slash) ? 2 : 1;
}

std::string FileUtils::scaledPath(const std::string& path, int scale) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || scale == scaleOfPath(path)) return path;
    if (scale == 2) return path.substr(0, slash) + kLarger + path.substr(slash);
    // With a scale of 1 or 2, only a path in a larger folder gets here, so the suffix is there to
    // cut: in "a/graphics@2x/x.png" the slash is at 13 and the first 10 characters stay.
    return path.substr(0, slash - kLargerLength) + path.substr(slash);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return fullPathForFilename(name, contentScale);
}

std::string FileUtils::fullPathForFilename(const std::string& name, int scale) const {
    if (name.empty()) return name;
    // An absolute name skips the search, and so its shipped name is not tried.
    std::string found = name.front() == '/' ? name : unscaledPath(name);
    if (scale == scaleOfPath(found)) return found;
    std::string other = scaledPath(found, scale);
    return isFileExist(other) ? other : found;
}

std::string FileUtils::unscaledPath(const std::string& name) const {
    const std::string shipped = shippedName(name);
    // Folders are the outer loop, so a shipped name in an earlier folder wins over the exact name
    // in a later one.
    for (const std::string& dir : searchPaths)
        for (const std::string* file : {&name, &shipped}) {
            std::string candidate = joinPath(joinPath(root, dir), *file);
            if (isFileExist(candidate)) return candidate;
        }
    for (const std::string* file : {&name, &shipped}) {
        std::string atRoot = joinPath(root, *file);
        if (isFileExist(atRoot)) return atRoot;
    }
    return name;
}

bool FileUtils::isFileExist(const std::string& path) const {
    // With an error code the query returns false on failure instead of throwing; a directory
    // counts as no file.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out) const {
    out.clear();
    if (!isFileExist(path)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // A failed tellg gives -1, which would become a huge size in the resize.
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(size_t(size));
    // An empty file succeeds with no bytes; a short read fails and leaves nothing half filled.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace engine
