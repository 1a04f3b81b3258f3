// The program's resources found from its own location: installed (bin/ beside share/gravefield), in a build
// tree (host/desktop/ two levels below resources/), else the tree it was built with.
#include "host/desktop/ResourceDir.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(ResourceDir, FoundFromTheProgramsOwnLocation) {
    const testsupport::TempFolder folder("gf-resources");
    const fs::path& root = folder.path();
    const struct {
        const char* name;
        const char* program;
        const char* tree;     // made under the root; null: none
        const char* expected; // under the root; null: the build's own
    } cases[] = {
        {"installed", "usr/bin/gravefield", "usr/share/gravefield", "usr/share/gravefield"},
        {"build tree", "build/host/desktop/gravefield", "build/resources", "build/resources"},
        {"neither", "opt/bin/gravefield", nullptr, nullptr},
        {"a folder without pictures is no tree", "srv/bin/gravefield", "srv/share/gravefield/other", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories((root / c.program).parent_path());
        if (c.tree) fs::create_directories(root / c.tree / (c.expected ? "desktop/graphics" : ""));
        const std::string found = host::findResourceDir((root / c.program).string());
        EXPECT_EQ(found, c.expected ? (root / c.expected).string() : std::string(GF_RESOURCE_DIR));
    }
}
