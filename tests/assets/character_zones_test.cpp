// The character frames checked straight from their drawing code: names, and the geometry the game's
// hit tests and pivots rely on, in design units, at each scale the art is drawn at.
#include "characters/Characters.h"
#include "characters/player/PlayerRig.h"
#include "characters/zombie/ZombieFrames.h"
#include "characters/zombie/ZombiePoses.h"
#include "common/DrawScale.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

using assetgen::Frame;
namespace ch = assetgen::characters;

namespace {

// Opaque bounds in character space (design units): y up, origin at the picture's centre.
struct Bounds {
    // The box starts inside out, so the first cell found sets all four sides through min and max.
    // A box that met no cell keeps left at 1e9 and right at -1e9, which is what empty() looks for.
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    bool empty() const { return left > right; }
};

// Takes pixels, not design units: rows run from the top and the alpha is the top byte of the
// 32-bit value. The position is not checked, so callers must stay inside the picture.
int alphaAt(const Frame& f, int x, int y) {
    return f.argb[size_t(y) * f.width + x] >> 24;
}

double designWidth(const Frame& f) {
    return double(f.width) / f.scale;
}

double designHeight(const Frame& f) {
    return double(f.height) / f.scale;
}

// The alpha of a design unit's square: the mean of its pixels, so that a threshold means the same coverage
// at every scale.
int cellAlpha(const Frame& f, int cx, int cy) {
    // The sum is divided by the number of pixels in the square and rounded down: at scale 2,
    // alphas of 255, 255, 0 and 0 add up to 510 and give 127.
    int sum = 0;
    for (int y = cy * f.scale; y < (cy + 1) * f.scale; ++y)
        for (int x = cx * f.scale; x < (cx + 1) * f.scale; ++x)
            sum += alphaAt(f, x, y);
    return sum / (f.scale * f.scale);
}

// Walks the picture in whole design units and turns its rows, counted down from the top, into y up
// from the centre. Both edges of a cell count: in a picture 100 units square, the cell at column
// 0, row 0 spans -50 to -49 across and 49 to 50 upwards. If no cell reaches minAlpha, the result
// is empty.
Bounds opaqueBounds(const Frame& f, int minAlpha = 24) {
    Bounds b;
    const int w = f.width / f.scale, h = f.height / f.scale;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (cellAlpha(f, x, y) >= minAlpha) {
                b.left = std::min(b.left, x - w / 2.0), b.right = std::max(b.right, x + 1 - w / 2.0);
                b.top = std::max(b.top, h / 2.0 - y), b.bottom = std::min(b.bottom, h / 2.0 - y - 1);
            }
    return b;
}

// The parameter is the scale the frames are drawn at.
class CharacterFrames : public testing::TestWithParam<int> {
protected:
    // Draws the frames of both scales once for the whole suite, and the tests then only read them.
    // The scales here must cover those given to the suite below, because drawn_[GetParam()] would
    // quietly create an empty list for a scale that was not drawn.
    static void SetUpTestSuite() {
        for (int scale : {1, 2}) {
            const assetgen::ScopedDrawScale at(scale);
            std::vector<Frame>& frames = drawn_[scale];
            ch::drawPlayerFrames(frames);
            for (int kind = 1; kind <= 3; ++kind)
                ch::drawZombieFrames(kind, frames);
            // The map holds pointers into the vector, so it is filled only after the last frame is
            // drawn; a vector that grew afterwards could move its frames and leave the pointers
            // dangling.
            for (const Frame& f : frames)
                byName_[scale][f.name] = &f;
        }
    }
    // The pointers go before the frames they point to.
    static void TearDownTestSuite() {
        byName_.clear();
        drawn_.clear();
    }
    void SetUp() override { frames_ = &drawn_[GetParam()]; }
    // An unknown name throws, so the test that asked for it fails with that name in the message
    // instead of reading through an end iterator.
    const Frame& frame(const std::string& name) const {
        const auto it = byName_[GetParam()].find(name);
        if (it == byName_[GetParam()].end()) throw std::runtime_error("no frame " + name);
        return *it->second;
    }
    // The frame number gets two digits: zombie(2, "walk_upper", 3) gives
    // zombie2_walk_upper_03.psd.
    static std::string zombie(int kind, const char* anim, int frame) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "zombie%d_%s_%02d.psd", kind, anim, frame);
        return buf;
    }

    const std::vector<Frame>* frames_ = nullptr;
    static std::map<int, std::vector<Frame>> drawn_;
    static std::map<int, std::map<std::string, const Frame*>> byName_;
};

std::map<int, std::vector<Frame>> CharacterFrames::drawn_;
std::map<int, std::map<std::string, const Frame*>> CharacterFrames::byName_;

INSTANTIATE_TEST_SUITE_P(AtEachScale, CharacterFrames, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& p) { return "At" + std::to_string(p.param); });

TEST_P(CharacterFrames, EveryCharacterNameIsDrawnOnce) {
    std::ifstream in(GF_TEST_SOURCE_DIR "/asset-names.txt");
    std::set<std::string> expected;
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 looks for a match at the very start only, so this tests for a
        // prefix.
        const bool character = line.rfind("player_", 0) == 0 || line.rfind("zombie1_", 0) == 0 ||
                               line.rfind("zombie2_", 0) == 0 || line.rfind("zombie3_", 0) == 0;
        if (character && line.size() > 4 && line.compare(line.size() - 4, 4, ".psd") == 0)
            expected.insert(line);
    }
    // A list that could not be opened gives no lines; the test stops here rather than compare
    // against nothing.
    ASSERT_FALSE(expected.empty());
    std::multiset<std::string> drawn;
    for (const Frame& f : *frames_)
        drawn.insert(f.name);
    // The multiset keeps repeats, so its size shows a name drawn twice; the set comparison after
    // it shows names missing or extra. With A, B and C expected, drawing A, A, B and C passes the
    // second check but fails this one, 4 against 3.
    EXPECT_EQ(drawn.size(), expected.size());
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), expected);
}

TEST_P(CharacterFrames, NothingIsCutOffAtTheEdgeOfItsPicture) {
    for (const Frame& f : *frames_) {
        const Bounds b = opaqueBounds(f, 1);
        // Must come first: the inside-out box of an empty picture would pass all four comparisons
        // below.
        ASSERT_FALSE(b.empty()) << f.name;
        // The comparison is strict, so the outermost cells must be clear. In a picture 100 units
        // wide, a left of -50 means that column 0 has a visible cell, and that fails.
        EXPECT_GT(b.left, -designWidth(f) / 2) << f.name;
        EXPECT_LT(b.right, designWidth(f) / 2) << f.name;
        EXPECT_GT(b.bottom, -designHeight(f) / 2) << f.name;
        EXPECT_LT(b.top, designHeight(f) / 2) << f.name;
    }
}

TEST_P(CharacterFrames, WalkFramesStayInTheCollisionBoxAndTheirZones) {
    const double overlap = 16; // the shirt may hang over the legs frame a little
    for (int kind = 1; kind <= 3; ++kind)
        for (int k = 1; k <= 13; ++k) {
            for (const char* anim : {"walk_upper", "walk_lower"}) {
                const Frame& f = frame(zombie(kind, anim, k));
                EXPECT_EQ(designWidth(f), ch::zombieFrameWidth(ch::ZombieKind(kind))) << f.name;
                const Bounds b = opaqueBounds(f);
                EXPECT_GE(b.bottom, -105) << f.name;
                EXPECT_LE(b.top, 105) << f.name;
            }
            const Bounds upper = opaqueBounds(frame(zombie(kind, "walk_upper", k)));
            // With the overlap, the upper body may reach down to -38.
            EXPECT_GE(upper.bottom, -22 - overlap) << kind << " " << k;
            EXPECT_GE(upper.top, 90) << "the head reaches up into its zone";
            const Bounds legs = opaqueBounds(frame(zombie(kind, "walk_lower", k)));
            EXPECT_LE(legs.bottom, -100) << "the feet touch the ground";
        }
}

TEST_P(CharacterFrames, EyesSitOnTheHeadInTheHeadZone) {
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string k = "zombie" + std::to_string(kind) + "_";
        const Frame& eyes = frame(k + "walk_upper_01_eye.psd");
        const Frame& base = frame(k + "walk_upper_01.psd");
        // The two pictures are compared below at the same pixel positions, which means something
        // only if their sizes agree.
        ASSERT_EQ(eyes.width, base.width);
        ASSERT_EQ(eyes.height, base.height);
        const Bounds b = opaqueBounds(eyes, 128);
        EXPECT_GE(b.bottom, 50) << kind;
        EXPECT_LE(b.top, 105) << kind;
        for (int y = 0; y < eyes.height; ++y)
            for (int x = 0; x < eyes.width; ++x)
                if (alphaAt(eyes, x, y) >= 128) {
                    // An ASSERT ends the test at the first bad pixel; an EXPECT would report every
                    // one of them.
                    ASSERT_GE(alphaAt(base, x, y), 100) << "eye off the head " << kind;
                }
        for (const char* head : {"head.psd", "head_eye.psd"}) {
            const Frame& f = frame(k + head);
            for (int y = 0; y < f.height; ++y)
                for (int x = 0; x < f.width; ++x) {
                    // Measured from the centre of the pixel, hence the 0.5, to the centre of the
                    // picture, in design units. Squares are compared, so no root is needed: a
                    // pixel 27 across and 36 down gives 729 + 1296 = 2025, exactly the limit of 45
                    // squared.
                    const double dx = (x + 0.5 - f.width / 2.0) / f.scale,
                                 dy = (y + 0.5 - f.height / 2.0) / f.scale;
                    if (alphaAt(f, x, y) >= 24) {
                        ASSERT_LE(dx * dx + dy * dy, 45.0 * 45.0) << f.name;
                    }
                }
        }
    }
}

TEST_P(CharacterFrames, CorpsesEndLyingOnTheGround) {
    for (int kind = 1; kind <= 3; ++kind)
        for (int d = 1; d <= 7; ++d) {
            // Spells "death1" to "death7" with its closing zero; adding d to '0' works for a
            // single digit only.
            const char anim[] = {'d', 'e', 'a', 't', 'h', char('0' + d), 0};
            const Frame& last = frame(zombie(kind, anim, ch::kDeathFrames[d - 1]));
            const Bounds b = opaqueBounds(last);
            // In character space: the zombie's position sits at the death origin.
            const double bottom = b.bottom - ch::deathOrigin(d).y, top = b.top - ch::deathOrigin(d).y;
            EXPECT_NEAR(bottom, -105, 4) << last.name;
            EXPECT_LT(top, 25) << last.name << " lies flat";
        }
}

TEST_P(CharacterFrames, TheBarrelEndsAtTheMuzzleInEveryGunFrame) {
    // The pellets and the flash start at the muzzle; the barrel must end right there.
    const ch::V2 m = ch::player::kMuzzle;
    // Unlike the helper of the same name outside, this one takes design units from the centre, y
    // up. At scale 1 in a picture 200 by 100, the point (30, 10) is row 40, column 130. The point
    // must lie inside the picture, since a negative value has no place in size_t.
    const auto alphaAt = [](const Frame& f, double x, double y) {
        const size_t row = size_t(f.height / 2.0 - y * f.scale), column = size_t(f.width / 2.0 + x * f.scale);
        return int(f.argb[row * f.width + column] >> 24);
    };
    int gunFrames = 0;
    for (const Frame& f : *frames_) {
        if (f.name.find("righthand") == std::string::npos) continue;
        ++gunFrames;
        // Two units short of the muzzle must be solid and two units past it clear, which pins the
        // barrel's end between them. The two checks after that look 3 units above and below the
        // point past the muzzle.
        EXPECT_EQ(alphaAt(f, m.x - 2, m.y), 255) << f.name;
        EXPECT_EQ(alphaAt(f, m.x + 2, m.y), 0) << f.name;
        EXPECT_EQ(alphaAt(f, m.x + 2, m.y + 3), 0) << f.name;
        EXPECT_EQ(alphaAt(f, m.x + 2, m.y - 3), 0) << f.name;
    }
    // Without the count, the loop would also pass if no frame name matched. It expects 20 frames.
    EXPECT_EQ(gunFrames, 8 + 5 + 4 + 3);
}

TEST_P(CharacterFrames, PlayerStandsOnTheGround) {
    for (int k = 1; k <= 8; ++k) {
        char n[40];
        std::snprintf(n, sizeof n, "player_idle_legs_%02d.psd", k);
        EXPECT_NEAR(opaqueBounds(frame(n)).bottom, ch::player::kSole, 2) << n;
    }
}

} // namespace
