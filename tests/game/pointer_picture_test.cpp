// What the keys' choice and the crosshair look like on screen: the yellow bracket's four corners drawn
// round the chosen button (a tilted sign's tilted with it), over the menus' pictures and the pause menu's
// red dimming; the crosshair drawn where the pointer is, its light ring and red dot, and faded where the
// gun cannot aim. Set GF_SCREENSHOT_DIR to keep the pictures.
#include "FakeGameServices.h"
#include "ScenePicture.h"
#include "StageFixture.h"

#include "Common/FocusHighlight.h"
#include "Common/KeyCodes.h"
#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Game/menus/MainMenuLayer.h"
#include "Game/menus/SelectStageMenuLayer.h"

#include <cmath>
#include <string>

namespace gametest {
namespace {

bool IsFocusYellow(engine::Color4B c) {
    return c.r > 225 && c.g > 195 && c.b < 120;
}
bool IsOutline(engine::Color4B c) {
    return c.r < 60 && c.g < 50 && c.b < 60;
}

class PointerPictureTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        picture.Open();
    }
    void Key(unsigned short key) { app->getDesktopInputListener()->onKeyDown(key); }
    // Each corner drawn at its place: yellow and outline pixels changed within reach of the point where the
    // corner sits, and only there.
    void ExpectBracket(FocusHighlight* h, const std::string& name) {
        std::vector<engine::Sprite*> corners;
        for (int i = 0; i < 4; ++i)
            corners.push_back(h->GetCorner(i));
        const ScenePicture::Mask mask = picture.Changes(corners, name);
        picture.Draw(); // with the bracket again
        const std::vector<engine::Color4B> pixels = picture.Pixels();
        int yellow = 0, outline = 0;
        for (size_t k = 0; k < mask.on.size(); ++k) {
            if (!mask.on[k]) continue;
            yellow += IsFocusYellow(pixels[k]);
            outline += IsOutline(pixels[k]);
        }
        EXPECT_GT(yellow, 4 * 150) << name << ": four thick yellow angles";
        EXPECT_GT(outline, 4 * 100) << name << ": with their dark outline";
        const float reach = 46 * manager()->GetSizeScaleFactor();
        int inside = 0;
        for (int i = 0; i < 4; ++i) {
            engine::Sprite* c = h->GetCorner(i);
            const engine::Vec2 at = c->convertToWorldSpace(c->getAnchorPointInPoints());
            int near = 0;
            for (int y = int(at.y - reach); y <= int(at.y + reach); ++y)
                for (int x = int(at.x - reach); x <= int(at.x + reach); ++x)
                    near += mask.at(x, y);
            EXPECT_GT(near, 150) << name << ": corner " << i;
            inside += near;
        }
        EXPECT_GE(inside, mask.Count()) << name << ": nothing drawn elsewhere";
    }

    ScenePicture picture;
};

TEST_F(PointerPictureTest, TheBracketMarksTheChosenButtonOfEachMenu) {
    MenuScene* menus = manager()->GetMenuScene();
    auto* menu = static_cast<MainMenuLayer*>(menus->GetMenuLayer(MENU_LAYER_MAIN));
    Key(kKeyDown);
    Step();
    ExpectBracket(menu->focusHighlight, "focus-play.png");
    EXPECT_NEAR(menu->focusHighlight->getRotation(), menu->playItem->getRotation(), 0.01f)
        << "tilted with the sign";
    Key(kKeyRight);
    Step();
    ExpectBracket(menu->focusHighlight, "focus-options-cog.png"); // in the corner: trimmed to stay on screen
    Key(kKeyEnter);
    Key(kKeyDown);
    Key(kKeyDown);
    Step();
    ExpectBracket(menu->focusHighlight, "focus-options-more-games.png");

    menus->ShowMenu(MENU_LAYER_SELECT_STAGE);
    auto* stages = static_cast<SelectStageMenuLayer*>(menus->GetMenuLayer(MENU_LAYER_SELECT_STAGE));
    Key(kKeyRight);
    Step();
    ExpectBracket(stages->focusHighlight, "focus-stage-2.png");
}

TEST_F(PointerPictureTest, TheBracketMarksThePauseMenusChoiceOverTheDimming) {
    StartStage(1);
    Key(kKeyEscape);
    Key(kKeyDown);
    Step();
    ExpectBracket(layer->View().hud.pauseHighlight, "focus-pause-restart.png");
}

TEST_F(PointerPictureTest, TheCrosshairIsDrawnWhereThePointerIs) {
    StartStage(1);
    const engine::Vec2 target(900, 420);
    app->getDesktopInputListener()->onMouseMoved(int(target.x), int(target.y));
    Step();
    engine::Sprite* crosshair = layer->View().crosshair.GetSprite();
    const ScenePicture::Mask mask = picture.Changes({crosshair}, "crosshair.png");
    ASSERT_GT(mask.Count(), 600);
    picture.Draw(); // with the crosshair again
    double sx = 0, sy = 0;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y)) sx += x, sy += y;
    EXPECT_NEAR(sx / mask.Count(), target.x, 2) << "centred on the pointer";
    EXPECT_NEAR(sy / mask.Count(), target.y, 2);
    const engine::Color4B dot = picture.At(int(target.x), int(target.y));
    EXPECT_TRUE(dot.r > 180 && dot.g < 90 && dot.b < 90) << "a red dot where the shot goes";
    // Out along the diagonal, between the ticks, the ring crosses once.
    engine::Color4B light{};
    for (float r = 10; r < 24; r += 0.5f) {
        const engine::Color4B c = picture.At(int(target.x + r * 0.7071f), int(target.y - r * 0.7071f));
        if (c.r + c.g + c.b > light.r + light.g + light.b) light = c;
    }
    EXPECT_TRUE(light.r > 220 && light.g > 210 && light.b > 150) << "a light ring round it";

    // Behind the gun's reach (straight up over the player) it is drawn faded.
    const engine::Vec2 over = player->GetPosition() * Scale() + engine::Vec2(0, 250);
    app->getDesktopInputListener()->onMouseMoved(int(over.x), int(over.y));
    Step();
    EXPECT_LT(crosshair->getOpacity(), 255);
    picture.Draw("crosshair-out-of-reach.png");
}

} // namespace
} // namespace gametest
