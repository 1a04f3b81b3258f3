// The desktop's shipped tree as the build made it, against the generator's: every file of the one is in the
// other under its shipped name with what it held (the same pixels, the same sound at its length, the same
// bytes), nothing ships uncompressed that should not, and every name the game asks for is found through the
// engine's file lookup.
#include "AssetFiles.h"
#include "engine/audio/SoundFile.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ImageLoader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kGenerated = GF_GENERATED_DIR, kShipped = GF_RESOURCE_DIR;
// Decoded before the first menu frame, and shipped as they are for it (tools/shiptree/CMakeLists.txt);
// the art at 2 ships them as PNG.
const std::set<std::string> kKept = {"desktop/graphics/loading.pvr", "desktop/graphics/ui_main.pvr"};

bool kept(const fs::path& relative) {
    return kKept.count(relative.string()) != 0;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

uint64_t le(const std::string& s, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | uint8_t(s[at + size_t(i)]);
    return v;
}

struct Sound {
    unsigned channels = 0, rate = 0;
    uint64_t frames = 0;
};

// A WAV as the generator writes it: the plain 44-byte header.
Sound wavSound(const std::string& wav) {
    const unsigned channels = unsigned(le(wav, 22, 2)), bits = unsigned(le(wav, 34, 2));
    return {channels, unsigned(le(wav, 24, 4)), le(wav, 40, 4) / (channels * bits / 8)};
}

// An Ogg Vorbis stream's format from its first page, its length from the last page's granule position.
Sound oggSound(const std::string& ogg) {
    const size_t id = 27 + uint8_t(ogg[26]);
    const size_t last = ogg.rfind("OggS");
    return {uint8_t(ogg[id + 11]), unsigned(le(ogg, id + 12, 4)), le(ogg, last + 6, 8)};
}

void expectSameSound(const fs::path& wav, const fs::path& ogg) {
    std::vector<uint8_t> bytes;
    std::string why;
    ASSERT_TRUE(engine::soundfile::read(ogg.string(), bytes, why)) << why;
    const Sound a = wavSound(contents(wav)), b = oggSound(contents(ogg));
    EXPECT_EQ(b.channels, a.channels);
    EXPECT_EQ(b.rate, a.rate);
    EXPECT_EQ(b.frames, a.frames) << "the loop keeps its length to the sample";
}

void expectSamePixels(const fs::path& pvr, const fs::path& png) {
    ASSERT_EQ(contents(png).compare(1, 3, "PNG"), 0);
    engine::DecodedImage a, b;
    std::string error;
    ASSERT_TRUE(engine::loadImageFile(pvr.string(), a, error)) << error;
    ASSERT_TRUE(engine::loadImageFile(png.string(), b, error)) << error;
    EXPECT_EQ(b.width, a.width);
    EXPECT_EQ(b.height, a.height);
    EXPECT_TRUE(b.rgba == a.rgba) << "opaque pictures come back exactly";
}

TEST(ShippedTree, HoldsEveryGeneratedFileUnderItsShippedName) {
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(kGenerated)) {
        if (!e.is_regular_file() || e.path().filename().string().front() == '.') continue;
        const fs::path relative = fs::relative(e.path(), kGenerated);
        const bool music = relative.parent_path().filename() == "music";
        const bool renamed = music || (relative.extension() == ".pvr" && !kept(relative)); // effects stay WAV
        const fs::path shipped =
            kShipped / (renamed ? engine::FileUtils::shippedName(relative.string()) : relative.string());
        SCOPED_TRACE(relative.string());
        ASSERT_TRUE(fs::is_regular_file(shipped)) << shipped;
        if (renamed && !music)
            expectSamePixels(e.path(), shipped);
        else if (music)
            expectSameSound(e.path(), shipped);
        else
            EXPECT_TRUE(contents(e.path()) == contents(shipped)) << "copied as it is";
        ++files;
    }
    EXPECT_GT(files, 0u);
}

TEST(ShippedTree, ShipsNoUncompressedTextureOrTrack) {
    for (const auto& e : fs::recursive_directory_iterator(kShipped)) {
        const fs::path relative = fs::relative(e.path(), kShipped);
        const bool music = relative.parent_path().filename() == "music";
        EXPECT_TRUE(relative.extension() != ".pvr" || kept(relative)) << relative;
        EXPECT_FALSE(music && relative.extension() == ".wav") << relative;
    }
}

// Through the engine's lookup with the desktop's search paths, as the game asks: by the .pvr and .wav names.
TEST(ShippedTree, FindsEveryNameTheGameAsksFor) {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(kShipped.string());
    files.setSearchPaths({"desktop/graphics", "desktop/sounds", "desktop/music", "desktop/levels"});
    const assettest::NameList names = assettest::readNameList();
    std::vector<std::string> asked = names.sheets;
    asked.insert(asked.end(), names.files.begin(), names.files.end());
    for (const std::string& s : names.sounds)
        asked.push_back(s + ".wav");
    for (const std::string& m : names.music)
        asked.push_back(m + ".wav");
    for (const auto& e : fs::directory_iterator(kGenerated / "desktop/graphics"))
        if (e.path().filename().string().rfind("ad_", 0) == 0) asked.push_back(e.path().filename().string());
    for (const std::string& name : asked) {
        const std::string path = files.fullPathForFilename(name);
        EXPECT_TRUE(files.isFileExist(path)) << name;
        EXPECT_EQ(path.rfind(kShipped.string(), 0), 0u) << name << " found at " << path;
    }
    files.setSearchPaths({});
    files.setResourceRoot("");
}

} // namespace
