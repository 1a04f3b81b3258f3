/*
 * Tries two folders relative to the executable, taking the first that contains desktop/graphics,
 * and otherwise returns the path compiled into the program without checking it.
 */
#include "host/desktop/ResourceDir.h"

#include <filesystem>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

bool isResourceTree(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "desktop" / "graphics", ec);
}

} // namespace

std::string findResourceDir(const std::string& executable) {
    std::error_code ec;
    const fs::path self = executable.empty() ? fs::read_symlink("/proc/self/exe", ec) : fs::path(executable);
    // When the link cannot be read the path is empty, and the search is skipped.
    if (!self.empty()) {
        const fs::path bin = fs::absolute(self, ec).parent_path();
        for (const fs::path& dir : {bin / ".." / "share" / "gravefield", bin / ".." / ".." / "resources"})
            if (isResourceTree(dir)) return fs::weakly_canonical(dir, ec).string();
    }
    return GF_RESOURCE_DIR;
}

} // namespace host
