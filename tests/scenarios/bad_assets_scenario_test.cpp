// The real game over a resource tree with one bad or missing file: it starts, plays and exits cleanly,
// and says what is wrong in one line naming the file. Before, a missing blank texture crashed the menus,
// a cut PNG hung the loader and a bad font was reported once per label.
#include "Scenario.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

namespace scenario {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The generated tree as links, so that one file can be changed without copying the rest.
void MirrorResources(const fs::path& to) {
    const fs::path from = GF_RESOURCE_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::create_symlink(entry.path(), target);
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct BadFile {
    const char* name;
    const char* file; // under desktop/graphics
    // The file's new bytes from its old ones; none: the file is gone.
    std::function<std::optional<std::string>(const std::string&)> change;
    const char* says; // in the one line about the file
};

std::optional<std::string> Gone(const std::string&) {
    return std::nullopt;
}

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

const BadFile kBadFiles[] = {
    {"blank texture missing", "empty_texture.png", Gone, "missing asset: empty_texture.png"},
    {"blank texture cut inside a chunk", "empty_texture.png",
     [](const std::string& s) { return s.substr(0, 43); }, "PNG: cut at byte 43"},
    {"loading picture cut in its header", "loading.pvr", [](const std::string& s) { return s.substr(0, 30); },
     "PVR: truncated header"},
    {"menu picture cut", "ui_main.pvr", [](const std::string& s) { return s.substr(0, 1000); },
     "PVR: truncated"},
    {"font with a malformed line", "font.fnt", [](const std::string& s) { return s + "char id=65 x=oops\n"; },
     "malformed font"},
    {"font with an absurd glyph", "font.fnt",
     [](const std::string& s) {
         return s + "char id=66 x=0 y=0 width=2000000000 height=12 xoffset=0 yoffset=0 xadvance=10 page=0\n";
     },
     "1 glyph skipped"},
    {"sheet frame outside its page", "explosions.plist",
     [](const std::string& s) {
         return ReplaceFirst(s, "<string>{{",
                             "<string>{{100000"); // the first frame's x, wherever it is packed
     },
     "frame 'grenade_explosion01.png' skipped: 'frame' reaches outside"},
};

TEST(BadAssetsScenario, OneBadFileIsOneLineAndTheGamePlaysOn) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        Scenario s;
        const fs::path tree = s.Dir() / "resources";
        MirrorResources(tree);
        const fs::path file = tree / "desktop/graphics" / bad.file;
        const std::string before = ReadFile(file);
        ASSERT_FALSE(before.empty());
        fs::remove(file);
        if (const std::optional<std::string> after = bad.change(before)) {
            ASSERT_NE(*after, before);
            std::ofstream(file, std::ios::binary) << *after;
        }
        s.UseAssets(tree);
        s.CaptureErrors();
        const Outcome run =
            s.Play(600, {"--autoplay", "--screenshot", "60:" + (s.Dir() / "menu.png").string(),
                         "--screenshot", "550:" + (s.Dir() / "game.png").string()});

        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.state["scene"], "game");
        EXPECT_TRUE(fs::exists(s.Dir() / "game.png"));
        const std::vector<std::string> lines = Lines(run.errors);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(bad.file), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(bad.says), std::string::npos) << lines[0];
        // Only the frame a skipped sheet entry held may be missed later, when the game asks for it.
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], "missing asset: grenade_explosion01.png") << run.errors;
    }
}

} // namespace
} // namespace scenario
