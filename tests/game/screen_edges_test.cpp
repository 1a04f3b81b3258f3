// On a screen of another shape than the frame: what the game is told it shows, and the HUD and the menus
// keeping their corner widgets at the screen's corners, the centred ones in its middle.
#include "StageFixture.h"

#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Game/menus/MainMenuLayer.h"
#include "engine/scene/LabelBMFont.h"

#include <algorithm>
#include <cmath>

namespace gametest {
namespace {

class ScreenEdgesTest : public StageFixture {
protected:
    // Shows the 1280 x 720 frame on a screen of `w` x `h` pixels and draws a frame.
    void Show(int w, int h) {
        director.setOutputSize(w, h);
        Step(1);
    }
    float W() { return manager()->GetDesignScreenWidth(); }
    const PlayHud& Hud() const { return layer->View().hud; }
};

TEST_F(ScreenEdgesTest, TheGameKeepsTheFieldsTopAndRightEdgesAndTheMenusAreCentred) {
    const float W = 768.0f * 16 / 9;
    const struct {
        int w, h;
        bool inGame;
        engine::Rect visible;
    } cases[] = {
        {1280, 720, true, {0, 0, W, 768}},                    // the frame's shape: the design area
        {2560, 1440, true, {0, 0, W, 768}},                   // larger, same shape
        {3440, 1440, true, {W - 1834.67f, 0, 1834.67f, 768}}, // 21:9: more ground on the left
        {1280, 1024, true, {0, 768 - 1092.27f, W, 1092.27f}}, // 5:4: more ground below
        {3440, 1440, false, {(W - 1834.67f) / 2, 0, 1834.67f, 768}},
        {1280, 1024, false, {0, (768 - 1092.27f) / 2, W, 1092.27f}},
    };
    StartStage(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.inGame ? " game" : " menu"));
        if (!c.inGame) manager()->RunSceneWithId(SCENE_MENU);
        Show(c.w, c.h);
        const engine::Rect v = manager()->GetVisibleScreenRect();
        EXPECT_NEAR(v.origin.x, c.visible.origin.x, 0.5f);
        EXPECT_NEAR(v.origin.y, c.visible.origin.y, 0.5f);
        EXPECT_NEAR(v.size.width, c.visible.size.width, 0.5f);
        EXPECT_NEAR(v.size.height, c.visible.size.height, 0.5f);
    }
}

TEST_F(ScreenEdgesTest, TheHudFollowsTheCornersAndComesBackOnTheFramesShape) {
    StartStage(1);
    const engine::Vec2 pause = Hud().pauseButton->getPosition(), shell = Hud().bulletIcons[0]->getPosition();
    const engine::Vec2 grenade = Hud().grenadeCountLabel->getPosition(),
                       score = Hud().scoreIcon->getPosition();
    const engine::Vec2 resume = Hud().resumeButton->position, ammo = Hud().tutorialAmmo->getPosition();

    Show(3440, 1440); // 21:9: the screen reaches 469 units further left
    const engine::Rect v = manager()->GetVisibleScreenRect();
    const float left = v.getMinX(), middle = v.getMidX() - W() / 2;
    EXPECT_LT(left, -400);
    EXPECT_NEAR(Hud().pauseButton->getPositionX(), pause.x, 0.01f); // the right edge is the field's
    EXPECT_FLOAT_EQ(Hud().bulletIcons[0]->getPositionX(), shell.x + left);
    EXPECT_FLOAT_EQ(Hud().grenadeCountLabel->getPositionX(), grenade.x + left);
    EXPECT_FLOAT_EQ(Hud().tutorialAmmo->getPositionX(),
                    ammo.x + std::trunc(shell.x + left) - std::trunc(shell.x));
    EXPECT_FLOAT_EQ(Hud().scoreIcon->getPositionX(), score.x + middle);
    EXPECT_FLOAT_EQ(Hud().resumeButton->position.x, resume.x + middle);
    EXPECT_FLOAT_EQ(Hud().resumeButton->GetLabel()->getPositionX(), resume.x + middle);
    EXPECT_EQ(Hud().scoreIcon->getPositionY(), score.y);

    Show(1280, 1024); // 5:4: the top stays, the middle moves down
    const engine::Rect tall = manager()->GetVisibleScreenRect();
    EXPECT_EQ(Hud().bulletIcons[0]->getPosition(), shell);
    EXPECT_FLOAT_EQ(Hud().resumeButton->position.y, resume.y + tall.getMidY() - 384);

    Show(1280, 720);
    EXPECT_EQ(Hud().bulletIcons[0]->getPosition(), shell);
    EXPECT_EQ(Hud().resumeButton->position, resume);
    EXPECT_EQ(Hud().scoreIcon->getPosition(), score);
}

// The banner grows, shakes and fades about one centre, the screen's, on a screen of another shape too.
TEST_F(ScreenEdgesTest, TheBannerKeepsToTheScreensCentreThroughEveryPhase) {
    StartStage(1);
    Show(1280, 1024);
    const engine::Rect v = manager()->GetVisibleScreenRect();
    const engine::Vec2 centre(v.getMidX(), v.getMidY());
    const float wu = W() / 1024;
    layer->ShowMessage("WAVE 2", 1);
    float farthest = 0;
    bool faded = false;
    for (int frame = 0; frame < 600 && layer->View().banner.state != MESSAGE_STATE_IDLE; ++frame) {
        faded |= layer->View().banner.state == MESSAGE_STATE_FADE;
        const engine::Vec2 p = Hud().messageLabel->getPosition();
        farthest = std::max({farthest, std::abs(p.x - centre.x), std::abs(p.y - centre.y)});
        Step(1);
    }
    EXPECT_TRUE(faded);
    EXPECT_LE(farthest, 4 * wu + 0.001f) << "only the shake's jumps leave the centre";
}

// A touch where the screen shows the pause button, beside the field, opens the pause menu.
TEST_F(ScreenEdgesTest, ACornerWidgetBesideTheFieldTakesItsTouches) {
    StartStage(1);
    Show(3440, 1440);
    const engine::Vec2 grenade = Hud().grenadeIcon->getPosition();
    ASSERT_LT(grenade.x, 0); // left of the field
    layer->View().player->grenades = 1;
    const engine::Vec2 at = grenade * Scale();
    director.getTouchDispatcher().touchBegan(0, at);
    director.getTouchDispatcher().touchEnded(0, at);
    Step(1);
    EXPECT_EQ(layer->View().player->grenades, 0);
}

TEST_F(ScreenEdgesTest, TheMainMenusCornerWidgetsFollowTheScreen) {
    Launch();
    auto* menu = static_cast<MainMenuLayer*>(manager()->GetMenuScene()->GetMenuLayer(MENU_LAYER_MAIN));
    const engine::Vec2 options = menu->optionsItem->getPosition(), quit = menu->quitItemHome;
    const engine::Vec2 back = menu->backButton->position;
    Show(5120, 1440); // 32:9, centred: half the extra room on each side
    const engine::Rect v = manager()->GetVisibleScreenRect();
    EXPECT_NEAR(menu->optionsItem->getPositionX(), options.x + v.getMaxX() - W(), 1);
    EXPECT_NEAR(menu->quitItemHome.x, quit.x + v.getMinX(), 1);
    EXPECT_NEAR(menu->backButton->position.x, back.x + v.getMinX(), 1);
    EXPECT_EQ(menu->quitItemHome.y, quit.y);
}

} // namespace
} // namespace gametest
