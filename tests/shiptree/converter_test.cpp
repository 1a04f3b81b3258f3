// The converter against the generator's tree: each texture decodes (through the engine's own loader) to the
// pixels its PVR gave, each sound is OGG Vorbis the mixer loads at the same length, and the converter run on
// a small tree keeps every folder and name but for .pvr to .png and .wav to .ogg (effects too, or kept as
// WAV).
#include "OggEncoder.h"
#include "PvrToPng.h"
#include "engine/resources/ImageLoader.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The generator's tree. The tests read and copy from it; what they write goes to the fixture's own
// folder.
const fs::path kResources = GF_GENERATED_DIR;

// Gives each test an empty scratch folder and removes it afterwards. The process id in its name
// keeps test processes that run at the same time apart.
class ShipTree : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gravefield-shiptree-" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left. A folder that
        // does not exist is no error here.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. After a failed
    // load the test goes on with whatever the image holds.
    static engine::DecodedImage decode(const fs::path& file) {
        engine::DecodedImage image;
        std::string error;
        EXPECT_TRUE(engine::loadImageFile(file.string(), image, error)) << error;
        return image;
    }

    // Every byte the same, the colour under an invisible pixel too.
    static void expectSamePixels(const engine::DecodedImage& png, const engine::DecodedImage& pvr) {
        // These must be fatal: the loop below indexes the PNG's bytes by the PVR's size.
        ASSERT_EQ(png.width, pvr.width);
        ASSERT_EQ(png.height, pvr.height);
        ASSERT_EQ(png.rgba.size(), pvr.rgba.size());
        size_t off = 0;
        // Counts the differing bytes for a single check at the end, so a wrong picture gives one
        // failure and not one per byte.
        for (size_t i = 0; i < pvr.rgba.size(); ++i)
            off += png.rgba[i] != pvr.rgba[i];
        EXPECT_EQ(off, 0u) << "bytes that differ of " << pvr.rgba.size();
    }

    fs::path dir;
};

// A 3x2 texture with opaque, part-transparent and invisible pixels, straight or premultiplied.
void writePvr(const fs::path& file, const std::vector<uint8_t>& rgba, bool premultiplied) {
    // Builds the file in memory: 13 header values of 4 bytes, 52 in all, then the pixels as given.
    // u32 writes the lowest byte first, so 3 becomes 03 00 00 00.
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    u32(0x03525650);
    // Only marks the colours as already multiplied by alpha. Nothing is converted here, so the
    // caller must pass bytes that match the flag.
    u32(premultiplied ? 2 : 0);
    u32(0x61626772);
    u32(0x08080808);
    u32(0);
    u32(0);
    // The size is fixed and the height comes before the width. A complete file therefore needs 3 *
    // 2 * 4 = 24 bytes of pixels; fewer make a cut-off texture, which the refusal test uses.
    u32(2); // height
    u32(3); // width
    for (int i = 0; i < 4; ++i)
        u32(1);
    u32(0);
    out.insert(out.end(), rgba.begin(), rgba.end());
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read at once.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

TEST_F(ShipTree, TexturesBecomePngWithTheSamePixels) {
    for (const char* name : {"loading.pvr", "playscreen1.pvr", "ui_main.pvr", "ad_gravefield.pvr"}) {
        SCOPED_TRACE(name);
        // The PNG is written under the .pvr name, so its extension says nothing about its format;
        // the signature is checked below before the loader decodes it.
        const fs::path from = kResources / "desktop/graphics" / name, to = dir / name;
        std::string error;
        ASSERT_TRUE(shiptree::pvrToPng(from, to, error)) << error;
        std::ifstream in(to, std::ios::binary);
        char magic[8] = {};
        in.read(magic, 8);
        // A PNG signature has one byte before the letters, hence the + 1.
        EXPECT_EQ(std::string(magic + 1, 3), "PNG");
        EXPECT_LT(fs::file_size(to), fs::file_size(from) / 4) << "a fraction of the download";
        expectSamePixels(decode(to), decode(from));
    }
}

TEST_F(ShipTree, PartTransparentPixelsKeepTheirColour) {
    // Six pixels as red, green, blue and alpha, with alphas 255, 128, 0, 1, 254 and 64: both ends
    // of the range, their neighbours and two between.
    const std::vector<uint8_t> straight = {255, 0,  0,   255, 10,  200, 30,  128, 0, 0, 0, 0,
                                           40,  80, 120, 1,   250, 250, 250, 254, 7, 8, 9, 64};
    std::vector<uint8_t> premultiplied = straight;
    // Multiplies the three colours by alpha and leaves alpha alone; the 127 rounds to nearest. 200
    // at alpha 128 gives (25600 + 127) / 255 = 100. At alpha 1, the colours 40, 80 and 120 all
    // become 0.
    for (size_t i = 0; i < premultiplied.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            premultiplied[i + c] = uint8_t((premultiplied[i + c] * premultiplied[i + 3] + 127) / 255);
    for (bool pre : {false, true}) {
        SCOPED_TRACE(pre ? "premultiplied" : "straight");
        writePvr(dir / "small.pvr", pre ? premultiplied : straight, pre);
        std::string error;
        ASSERT_TRUE(shiptree::pvrToPng(dir / "small.pvr", dir / "small.png", error)) << error;
        // Compares the two files as the loader decodes them, not with the bytes written above, so
        // the premultiplied case passes through the loader on both sides.
        expectSamePixels(decode(dir / "small.png"), decode(dir / "small.pvr"));
    }
}

TEST_F(ShipTree, RefusesWhatIsNotAnUncompressedTexture) {
    std::ofstream(dir / "plain.pvr") << "not a texture";
    const std::vector<uint8_t> rgba(24, 255);
    // The header promises 24 bytes of pixels and only 10 follow.
    writePvr(dir / "short.pvr", std::vector<uint8_t>(rgba.begin(), rgba.begin() + 10), false);
    // No header, too few pixels, and no file at all. The error string is new for each name, so a
    // message cannot carry over from the one before.
    for (const char* name : {"plain.pvr", "short.pvr", "absent.pvr"}) {
        std::string error;
        EXPECT_FALSE(shiptree::pvrToPng(dir / name, dir / "out.png", error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

// The mixer's decoded length of a file, in bytes of its output format.
Uint32 decodedLength(const fs::path& file) {
    // The mixer converts a sound to the open device's format as it loads it, so Mix_OpenAudio must
    // have run first. That common format is what makes the byte lengths of a WAV and an OGG
    // comparable.
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
    const Uint32 length = chunk ? chunk->alen : 0;
    if (chunk) Mix_FreeChunk(chunk);
    return length;
}

TEST_F(ShipTree, SoundsBecomeOggTheMixerPlaysAtTheirLength) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (const char* name : {"sounds/shotgun_shot.wav", "sounds/ui_btn_tap.wav", "music/music_menu.wav"}) {
        SCOPED_TRACE(name);
        const fs::path wav = kResources / "desktop" / name, ogg = dir / fs::path(name).filename();
        std::string error;
        ASSERT_TRUE(shiptree::encodeOgg(wav, ogg.string() + ".ogg", 3, error)) << error;
        const Uint32 original = decodedLength(wav), encoded = decodedLength(ogg.string() + ".ogg");
        // Allows 1% plus 4096 bytes, so a sound of 1,000,000 bytes may be off by 14,096. The fixed
        // part matters for short sounds; in 16-bit stereo it is 1024 sample frames, about 23 ms.
        EXPECT_NEAR(double(encoded), double(original), original * 0.01 + 4096) << "decoded bytes";
        // A click is mostly the headers either way; anything longer shrinks.
        if (fs::file_size(wav) > 100000) {
            EXPECT_LT(fs::file_size(ogg.string() + ".ogg"), fs::file_size(wav) / 3);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs the command through the shell, which is what makes the redirections below work, and unpacks
// the wait status into the exit code. A command ended by a signal gives -1.
int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lists regular files by their path relative to root, so two trees in different places can be
// compared. Empty folders do not show up.
std::vector<std::string> filesBelow(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root).string());
    // Directory iteration has no set order, and the caller compares with a list in sorted order.
    std::sort(files.begin(), files.end());
    return files;
}

// Reads the raw bytes, white space included. A file that cannot be opened gives an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The web's tree (every sound OGG, the art at 2 left out) and the desktop's (effects kept as WAV).
TEST_F(ShipTree, TheTreeKeepsItsNamesButForTexturesAndSounds) {
    const fs::path from = dir / "from";
    for (const char* sub : {"desktop/graphics", "desktop/graphics@2x", "desktop/sounds", "desktop/music"})
        fs::create_directories(from / sub);
    for (const char* file : {"desktop/graphics/ad_gravefield.pvr", "desktop/graphics/font.fnt",
                             "desktop/sounds/ui_btn_tap.wav", "desktop/music/music_game1.wav"})
        fs::copy_file(kResources / file, from / file);
    // The same file name in a second folder tells the two forms of --keep apart: a bare name keeps
    // both textures as .pvr, a path from the root keeps just the one it names.
    fs::copy_file(kResources / "desktop/graphics/ad_gravefield.pvr",
                  from / "desktop/graphics@2x/ad_gravefield.pvr");
    // Missing from the expected lists below, so the converter must not carry it over.
    std::ofstream(from / ".assetgen-stamp") << "";
    const struct {
        const char* args;
        const char *picture, *effect, *larger; // larger: the art at 2's file, or none
    } cases[] = {
        {"", "desktop/graphics/ad_gravefield.png", "desktop/sounds/ui_btn_tap.ogg",
         "desktop/graphics@2x/ad_gravefield.png"},
        {" --music-quality 2 --effect-quality wav", "desktop/graphics/ad_gravefield.png",
         "desktop/sounds/ui_btn_tap.wav", "desktop/graphics@2x/ad_gravefield.png"},
        {" --keep ad_gravefield.pvr", "desktop/graphics/ad_gravefield.pvr", "desktop/sounds/ui_btn_tap.ogg",
         "desktop/graphics@2x/ad_gravefield.pvr"},
        {" --keep desktop/graphics/ad_gravefield.pvr", "desktop/graphics/ad_gravefield.pvr",
         "desktop/sounds/ui_btn_tap.ogg", "desktop/graphics@2x/ad_gravefield.png"},
        {" --leave-out graphics@2x", "desktop/graphics/ad_gravefield.png", "desktop/sounds/ui_btn_tap.ogg",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const fs::path out = dir / "out";
        // Planted before the run to show that the converter clears an output folder that already
        // exists.
        fs::create_directories(out / "stale");
        // The arguments in the table start with their own space, or are empty, so they can be
        // appended as they are.
        ASSERT_EQ(
            run(std::string(GF_SHIPTREE) + " --from " + from.string() + " --out " + out.string() + c.args),
            0);
        const std::vector<std::string> files = filesBelow(out);
        std::vector<std::string> expected = {c.picture, "desktop/graphics/font.fnt",
                                             "desktop/music/music_game1.ogg", c.effect};
        // Keeps the list sorted: "/" comes before "@", so graphics@2x belongs after the two files
        // in graphics and before music, at index 2.
        if (c.larger) expected.insert(expected.begin() + 2, c.larger);
        EXPECT_EQ(files, expected);
        EXPECT_FALSE(fs::exists(out / "stale")) << "nothing left of an older tree";
        EXPECT_EQ(contents(from / "desktop/graphics/font.fnt"), contents(out / "desktop/graphics/font.fnt"));

        // The same input, the same bytes: the package and the page do not change between builds.
        const fs::path again = dir / "again";
        // This folder does not exist yet, so the second run also covers an output folder that has
        // to be made.
        ASSERT_EQ(
            run(std::string(GF_SHIPTREE) + " --from " + from.string() + " --out " + again.string() + c.args),
            0);
        for (const std::string& f : files)
            EXPECT_EQ(contents(out / f), contents(again / f)) << f;
        // The next case uses the same two names and must not find this one's files in them.
        fs::remove_all(out);
        fs::remove_all(again);
    }
}

TEST_F(ShipTree, BadArgumentsShowTheUsage) {
    // --from without a value, then a source folder that does not exist. The message is thrown
    // away, so the exit code 2 is what the test judges.
    EXPECT_EQ(run(std::string(GF_SHIPTREE) + " --from 2>/dev/null"), 2);
    EXPECT_EQ(run(std::string(GF_SHIPTREE) + " --from " + (dir / "none").string() + " --out " +
                  (dir / "out").string() + " 2>/dev/null"),
              2);
}

} // namespace
