// What the main menu looks like on screen, panel by panel: each widget drawn where the layout puts it, in
// its colour, the other panels' widgets nowhere, and the dark-red overlay over everything but the main
// panel. Set GF_SCREENSHOT_DIR to keep the pictures.
#include "FakeGameServices.h"
#include "GameTest.h"
#include "ScenePicture.h"

#include "Common/MenuItem.h"
#include "Common/MenuScene.h"
#include "Common/TextButton.h"
#include "Game/menus/MainMenuLayer.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace gametest {
namespace {

// A text button's cyan and a label's yellow, as the font draws them.
bool IsButtonText(engine::Color4B c) {
    return c.r < 60 && c.g > 205 && c.b > 205;
}
bool IsLabelText(engine::Color4B c) {
    return c.r > 205 && c.g > 180 && c.b < 60;
}

class MainMenuPictureTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        services.Register();
        LaunchMenu(false);
    }
    // The menu is built at launch, so whether the services exist is decided before it.
    void LaunchMenu(bool withServices) {
        services.available = withServices;
        Launch();
        menu = static_cast<MainMenuLayer*>(manager()->GetMenuScene()->GetMenuLayer(MENU_LAYER_MAIN));
        ASSERT_NE(menu, nullptr);
        picture.Open();
        k = manager()->GetSizeScaleFactor();
        W = manager()->GetDesignScreenWidth();
        H = manager()->GetDesignScreenHeight();
    }

    // The pixels that change when `nodes` are hidden, as a box in frame pixels, and how many of them
    // have the colour `text` tests for. Each node is left shown or hidden as it was.
    struct Box : ScenePicture::Box {
        int coloured = 0;
    };
    template <class Text> Box ChangesOf(const std::vector<engine::Node*>& nodes, Text text) {
        const ScenePicture::Mask mask = picture.Changes(nodes);
        Box b{ScenePicture::BoundsOf(mask)};
        for (size_t i = 0; i < mask.on.size(); ++i)
            b.coloured += int(mask.on[i] && text(mask.shown[i]));
        return b;
    }
    // Frame pixels of the whole picture that `text` accepts.
    template <class Text> int CountOf(Text text) {
        const std::vector<engine::Color4B> pixels = picture.Pixels();
        return int(std::count_if(pixels.begin(), pixels.end(), text));
    }

    // A panel widget: its nodes, its centre in design units and whether it is a button or a label.
    struct Widget {
        std::string name;
        std::vector<engine::Node*> nodes;
        int panel;
        engine::Vec2 centre;
        bool button;
    };
    std::vector<Widget> PanelWidgets() {
        std::vector<Widget> out;
        const TextButton* options[] = {menu->soundsButton, menu->musicButton, menu->moreGamesButton,
                                       menu->creditsButton};
        for (int i = 0; i < 4; ++i) // 4 entries without game services, centred on the screen
            out.push_back({"option " + std::to_string(i),
                           {options[i]->label},
                           PANEL_OPTIONS,
                           engine::Vec2(W / 2, 90 * 3 + (H - 90 * 3) / 2 - 90 * i),
                           true});
        const float y1 = std::trunc(0.85f * H), y3 = std::trunc(0.85f * H - 225),
                    y5 = std::trunc(0.85f * H - 450);
        const float creditY[6] = {y1, y1 - 90, y3, y3 - 90, y5, y5 - 90};
        for (int i = 0; i < 6; ++i)
            out.push_back({"credit " + std::to_string(i),
                           {menu->creditLabels[i]},
                           PANEL_CREDITS,
                           engine::Vec2(std::trunc(W) * 0.5f, creditY[i]),
                           false});
        out.push_back({"question",
                       {menu->questionLabel},
                       PANEL_CONTINUE,
                       engine::Vec2(std::trunc(W) * 0.5f, std::trunc(H / 2 - 135) + 270),
                       false});
        out.push_back(
            {"yes", {menu->yesButton->label}, PANEL_CONTINUE, engine::Vec2(W / 2, H / 2 - 135), true});
        out.push_back(
            {"no", {menu->noButton->label}, PANEL_CONTINUE, engine::Vec2(W / 2, H / 2 - 270), true});
        return out;
    }
    bool Shows(const Widget& w, int panel) {
        return w.panel == panel || (w.name == "back" && panel != PANEL_CONTINUE);
    }

    FakeServices services;
    MainMenuLayer* menu = nullptr;
    ScenePicture picture;
    float k = 1, W = 0, H = 0;
};

TEST_F(MainMenuPictureTest, TheMainPanelShowsThePictureButtonsInTheirPlacesAndNoText) {
    picture.Draw("main_menu_main.png");
    EXPECT_LT(CountOf(IsButtonText), 20) << "no panel's buttons";
    EXPECT_LT(CountOf(IsLabelText), 20) << "no panel's labels";
    const auto none = [](engine::Color4B) { return false; };
    const Box play = ChangesOf({menu->playItem}, none);
    EXPECT_GT(play.count, 0);
    // The play button shakes around its home by a few units and a few degrees.
    EXPECT_NEAR(play.centreX(), menu->playItemHome.x * k, 16);
    EXPECT_NEAR(play.centreY(), 0.66f * H * k, 16);
    EXPECT_GE(play.right, (manager()->GetUserInterfaceEndX() - 10) * k) << "up to the interface band's end";
    const Box options = ChangesOf({menu->optionsItem}, none);
    EXPECT_GE(options.right, picture.getWidth() - 8) << "in the top-right corner";
    EXPECT_GE(options.top, picture.getHeight() - 8);
    EXPECT_GT(options.left, picture.getWidth() / 2);
    const Box quit = ChangesOf({menu->quitItem}, none);
    EXPECT_LE(quit.left, 8) << "against the left edge";
    EXPECT_NEAR(quit.centreY(), 0.8f * H * k, 16);
    EXPECT_LT(quit.right, picture.getWidth() / 2);
}

TEST_F(MainMenuPictureTest, EachPanelDrawsItsOwnWidgetsWhereTheLayoutPutsThem) {
    std::vector<Widget> widgets = PanelWidgets();
    widgets.push_back({"back", {menu->backButton->label}, PANEL_OPTIONS, engine::Vec2(100, 45), true});
    const char* names[] = {"", "options", "credits", "continue"};
    for (int panel : {PANEL_OPTIONS, PANEL_CREDITS, PANEL_CONTINUE}) {
        SCOPED_TRACE(names[panel]);
        menu->ShowMenu(panel);
        picture.Draw(std::string("main_menu_") + names[panel] + ".png");
        const Box pictureButtons = ChangesOf({menu->itemMenu}, [](engine::Color4B) { return false; });
        EXPECT_EQ(pictureButtons.count, 0) << "the picture buttons go with the main panel";
        for (const Widget& w : widgets) {
            SCOPED_TRACE(w.name);
            const Box b = ChangesOf(w.nodes, w.button ? IsButtonText : IsLabelText);
            if (!Shows(w, panel)) {
                EXPECT_EQ(b.count, 0);
                continue;
            }
            ASSERT_GT(b.count, 0);
            EXPECT_GT(b.coloured, b.count / 10) << "drawn in its colour, above the overlay";
            // Jitter of a unit and wobble of a degree leave the centre within a few pixels.
            EXPECT_NEAR(b.centreX(), w.centre.x * k, 8);
            EXPECT_NEAR(b.centreY(), w.centre.y * k, 8);
        }
    }
}

// With the game services the list grows by two entries at its top and stays centred: 609 down to 159.
TEST_F(MainMenuPictureTest, WithGameServicesTheOptionsListHasSixEntriesCentred) {
    Shutdown(); // the menu built at SetUp had no services
    LaunchMenu(true);
    ASSERT_NE(menu->highscoresButton, nullptr);
    menu->ShowMenu(PANEL_OPTIONS);
    picture.Draw("main_menu_options_services.png");
    const TextButton* entries[] = {menu->highscoresButton, menu->achievementsButton, menu->soundsButton,
                                   menu->musicButton,      menu->moreGamesButton,    menu->creditsButton};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Box b = ChangesOf({entries[i]->label}, IsButtonText);
        ASSERT_GT(b.count, 0);
        EXPECT_GT(b.coloured, b.count / 10);
        EXPECT_NEAR(b.centreX(), W / 2 * k, 8);
        EXPECT_NEAR(b.centreY(), (90 * 5 + (H - 90 * 5) / 2 - 90 * i) * k, 8);
    }
}

// Away from the panel's widgets every pixel is the main menu's background under (76, 0, 0) at 178 of 255.
TEST_F(MainMenuPictureTest, EveryPanelButTheMainOneDimsTheBackgroundDarkRed) {
    menu->itemMenu->setVisible(false);
    picture.Draw();
    const std::vector<engine::Color4B> bare = picture.Pixels();
    menu->itemMenu->setVisible(true);
    const float a = 178 / 255.0f;
    for (int panel : {PANEL_OPTIONS, PANEL_CREDITS, PANEL_CONTINUE}) {
        SCOPED_TRACE(panel);
        menu->ShowMenu(panel);
        picture.Draw();
        const std::vector<engine::Color4B> dimmed = picture.Pixels();
        int sampled = 0, off = 0;
        for (int y = 4; y < picture.getHeight(); y += 37)
            for (int x = 4; x < picture.getWidth(); x += 41) {
                const size_t i = size_t(y) * picture.getWidth() + x;
                const engine::Color4B p = bare[i], q = dimmed[i];
                if (IsButtonText(q) || IsLabelText(q)) continue;
                ++sampled;
                off += std::abs(q.r - (p.r * (1 - a) + 76 * a)) > 12 || std::abs(q.g - p.g * (1 - a)) > 12 ||
                       std::abs(q.b - p.b * (1 - a)) > 12;
            }
        EXPECT_GT(sampled, 400);
        EXPECT_LT(off, sampled / 10) << "only beside the text, where its outline lies";
    }
    menu->ShowMenu(PANEL_MAIN);
    menu->itemMenu->setVisible(false);
    picture.Draw();
    EXPECT_EQ(picture.Pixels(), bare) << "no overlay left after going back";
}

} // namespace
} // namespace gametest
