// A first game on stage 1, played through the real executable: the tutorial, a shot, a reload, the grenade
// button, the pause menu's three choices, and what the screen shows while paused and while playing.
#include "Scenario.h"

#include "engine/resources/ImageLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace scenario {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb Pixel(const engine::DecodedImage& image, int x, int y) {
    const uint8_t* p = &image.rgba[size_t(4 * (y * image.width + x))];
    return {p[0], p[1], p[2]};
}

engine::DecodedImage Load(const std::filesystem::path& file) {
    engine::DecodedImage image;
    std::string error;
    EXPECT_TRUE(engine::loadImageFile(file.string(), image, error)) << error;
    return image;
}

// Whether some pixel in the box around (x, y) passes the test.
template <class Test> bool HasPixel(const engine::DecodedImage& image, int x, int y, int radius, Test test) {
    for (int j = y - radius; j <= y + radius; ++j)
        for (int i = x - radius; i <= x + radius; ++i)
            if (test(Pixel(image, i, j))) return true;
    return false;
}

bool HasColourNear(const engine::DecodedImage& image, int x, int y, int radius, Rgb colour, int tolerance) {
    return HasPixel(image, x, y, radius, [&](Rgb p) {
        return std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
               std::abs(p.b - colour.b) <= tolerance;
    });
}

// Window pixels from the top left at 1280 x 720 (0.9375 screen pixels per design unit): the playfield at
// design (819, 500), the pause button, the grenade icon and the pause menu's rows.
constexpr const char* kPlay = R"(# tutorial dismissed after its 3 s, then a shot and a reload
200 tap 768 251
220 tap 768 251
260 rdown 768 251
261 rup 768 251
# the grenade button without grenades
300 tap 60 110
# pause, resume, pause, restart, pause, quit
320 tap 1235 105
360 tap 640 402
400 tap 1235 105
420 tap 640 487
500 tap 1235 105
520 tap 640 571
)";

TEST(PlayScenario, FirstGameThroughTutorialShotReloadPauseRestartAndQuit) {
    Scenario s;
    const std::filesystem::path script = s.Dir() / "play.txt", paused = s.Dir() / "paused.png",
                                playing = s.Dir() / "playing.png", trace = s.Dir() / "trace.jsonl";
    std::ofstream(script) << kPlay;
    Outcome run = s.Play(560, {"--start-stage", "1", "--script", script.string(), "--screenshot",
                               "330:" + paused.string(), "--screenshot", "480:" + playing.string(), "--trace",
                               trace.string()});
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& state = run.state;
    EXPECT_EQ(state["scene"], "menu") << "QUIT leads to the menus";
    EXPECT_EQ(state["missingAssets"], nlohmann::json::array());

    const nlohmann::json& play = state["play"];
    EXPECT_EQ(play["state"], 1);
    EXPECT_EQ(play["menu"], -1);
    EXPECT_EQ(play["stage"], 0);
    EXPECT_EQ(play["wave"], 1);
    EXPECT_EQ(play["gameInProgress"], true) << "a quit game can be continued";
    EXPECT_EQ(play["tutorial"], false);
    EXPECT_EQ(play["paused"], true) << "the layer is hidden in the menus";
    EXPECT_EQ(play["pools"].size(), 14u);
    EXPECT_EQ(play["pools"]["Bullet"]["active"], 0) << "the restart emptied the pools";
    EXPECT_EQ(play["pools"]["Bullet"]["free"], 5);
    // Wave 1 starts again with the restart: the zombies left all came after it.
    size_t spawnsSinceRestart = 0;
    for (const nlohmann::json& event : ReadTrace(trace))
        spawnsSinceRestart = event["event"] == "wave" ? 0 : spawnsSinceRestart + (event["event"] == "spawn");
    EXPECT_EQ(play["zombies"].size(), spawnsSinceRestart);
    EXPECT_EQ(play["heads"], nlohmann::json::array());
    const nlohmann::json& player = play["player"];
    EXPECT_EQ(player["state"], 1);
    EXPECT_EQ(player["shells"], 3);
    EXPECT_EQ(player["lives"], 3);

    const nlohmann::json& played = state["effects"]["played"];
    EXPECT_EQ(played["shotgun_shot"], 1);
    EXPECT_EQ(played["shotgun_reload"], 2) << "a reload after the shot";
    EXPECT_EQ(played["disabled"], 1) << "no grenades to throw";
    EXPECT_EQ(played["ui_btn_tap"], 7) << "tutorial, three pauses, resume, restart, quit";
    EXPECT_EQ(state["music"]["history"], nlohmann::json::array({"music_menu", "music_game1", "music_menu"}));
    EXPECT_EQ(state["store"]["TutorialDone"], true);
    EXPECT_EQ(state["store"]["TutorialGrenadeDone"], true);
    EXPECT_EQ(state["store"]["SavegameLives"], 3) << "QUIT keeps the supplies";
    EXPECT_EQ(state["store"]["SavegameBullets"], 3);

    const engine::DecodedImage pausedShot = Load(paused), playingShot = Load(playing);
    ASSERT_EQ(playingShot.width, 1280);
    ASSERT_EQ(pausedShot.width, 1280);
    // The score "0" in its yellow, the best score in cyan, the grenade count in white.
    EXPECT_TRUE(HasColourNear(playingShot, 664, 35, 14, {255, 230, 8}, 30));
    EXPECT_TRUE(HasColourNear(playingShot, 664, 72, 12, {13, 255, 255}, 40));
    EXPECT_TRUE(HasColourNear(playingShot, 122, 88, 14, {255, 255, 255}, 20));
    // Paused: "PAUSED" above the middle and the menu's cyan rows; the dark red overlay dims the field,
    // halving green and blue and pulling red towards 76.
    // "PAUSED" is mid-pulse here, so its yellow is dimmed.
    EXPECT_TRUE(HasPixel(pausedShot, 640, 232, 30,
                         [](Rgb p) { return p.r >= 150 && p.g >= 0.7 * p.r && p.b <= 0.25 * p.r; }));
    EXPECT_TRUE(HasColourNear(pausedShot, 640, 402, 20, {13, 255, 255}, 40));
    EXPECT_FALSE(HasColourNear(playingShot, 640, 402, 20, {13, 255, 255}, 40)) << "no menu while playing";
    for (const auto& [x, y] : {std::pair{1200, 690}, std::pair{1000, 120}, std::pair{400, 640}}) {
        const Rgb lit = Pixel(playingShot, x, y), dim = Pixel(pausedShot, x, y);
        EXPECT_NEAR(dim.g, lit.g * 128 / 255, 3) << x << "," << y;
        EXPECT_NEAR(dim.b, lit.b * 128 / 255, 3) << x << "," << y;
        EXPECT_NEAR(dim.r, (lit.r * 128 + 76 * 127) / 255, 3) << x << "," << y;
    }
}

TEST(PlayScenario, StartStageTakesOneToThree) {
    Scenario s;
    for (const char* bad : {"0", "4", "two"})
        EXPECT_EQ(s.Play(3, {"--start-stage", bad}).exitCode, 2) << bad;
    Outcome run = s.Play(4, {"--start-stage", "3"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.state["scene"], "game");
    EXPECT_EQ(run.state["play"]["stage"], 2);
    EXPECT_EQ(run.state["play"]["tutorial"], true) << "a fresh store: the first game shows the tutorial";
}

} // namespace
} // namespace scenario
