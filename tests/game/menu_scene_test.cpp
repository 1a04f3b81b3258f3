/*
 * Checks how the menu scene chooses the layer on show and which input that layer gets. The fixture
 * launches the game, adds two counting layers under ids 5 and 6 and shows 5, so a test starts with
 * layer a visible and b hidden. Events then enter through the manager or the touch dispatcher, and
 * the counters and pointers kept in the two layers tell where they arrived. Keys and touches go to
 * the shown layer, while mouse moves and resolution changes reach hidden layers as well.
 */
#include "GameTest.h"

#include "Common/KeyCodes.h"
#include "Common/MenuLayer.h"
#include "Common/MenuScene.h"
#include "engine/scene/Sprite.h"

namespace gametest {
namespace {

class CountingMenu : public MenuLayer {
public:
    static CountingMenu* create() { return engine::createAutoreleased<CountingMenu>(); }
    void OnShow() override { ++shown; }
    void OnHide() override { ++hidden; }
    // The key is counted before the switch, so a key that opens another menu still shows up in
    // keys. The cast needs the layer to be a direct child of the MenuScene.
    void OnKeyDown(unsigned short) override {
        ++keys;
        if (switchTo >= 0) static_cast<MenuScene*>(getParent())->ShowMenu(switchTo);
    }
    void MenuCallback(engine::Ref* sender) override { pressed = sender; }
    void OnBack() override { ++backs; }
    void OnMouseMoved(int, int) override { ++moves; }
    int shown = 0, hidden = 0, keys = 0, backs = 0, moves = 0;
    int switchTo = -1; // a key that opens another menu
    engine::Ref* pressed = nullptr;
};

class MenuSceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Launch();
        menus = manager()->GetMenuScene();
        menus->AddMenuLayer(a = CountingMenu::create(), 5);
        menus->AddMenuLayer(b = CountingMenu::create(), 6);
        menus->ShowMenu(5);
    }
    // A 40-unit square at (x, y) in design units.
    static engine::Sprite* Square(MenuLayer* layer, float x, float y, int tag) {
        engine::Sprite* s = engine::Sprite::create("empty_texture.png");
        // Scaling by the picture's own width makes the square 40 units wide whatever the texture
        // measures: a picture 16 wide gets a scale of 2.5.
        s->setScale(40.0f / s->getContentSize().width);
        s->setPosition(engine::Vec2(x, y));
        s->setTag(tag);
        layer->addChild(s);
        return s;
    }
    void TapAt(float x, float y) {
        // Touches arrive in frame pixels, so the design point is scaled first: with a size factor
        // of 0.9375, (100, 100) is sent as (93.75, 93.75).
        const engine::Vec2 p = engine::Vec2(x, y) * manager()->GetSizeScaleFactor();
        director.getTouchDispatcher().touchBegan(0, p);
        director.getTouchDispatcher().touchEnded(0, p);
    }
    MenuScene* menus = nullptr;
    CountingMenu* a = nullptr;
    CountingMenu* b = nullptr;
};

TEST_F(MenuSceneTest, ShowsOneLayerAtATime) {
    menus->ShowMenu(6);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(a->hidden, 1);
    EXPECT_EQ(b->shown, 1);
    EXPECT_FALSE(menus->GetMenuLayer(MENU_LAYER_MAIN)->isVisible());
}

TEST_F(MenuSceneTest, ShowingNoneHidesTheCurrentLayerOnce) {
    menus->ShowMenu(-1);
    EXPECT_FALSE(a->isVisible());
    menus->ShowMenu(6);
    // Going from no menu to layer 6 must not call OnHide on a again, so the count stays at the one
    // from ShowMenu(-1).
    EXPECT_EQ(a->hidden, 1);
    EXPECT_EQ(menus->GetCurrentMenu(), 6);
}

TEST_F(MenuSceneTest, AnUnknownIdHidesTheCurrentLayerAndInputFindsNoLayer) {
    menus->ShowMenu(9);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(menus->GetCurrentMenu(), 9);
    manager()->OnKeyDown(13);
    EXPECT_EQ(a->keys + b->keys, 0);
}

TEST_F(MenuSceneTest, EscapeGoesBackInTheShownLayerOnly) {
    manager()->OnKeyDown(kKeyEscape);
    EXPECT_EQ(a->keys, 1) << "the key itself still arrives";
    EXPECT_EQ(a->backs, 1);
    EXPECT_EQ(b->backs, 0);
    manager()->OnKeyDown(kKeyEscape + 1);
    EXPECT_EQ(a->backs, 1);
    // A key that switches menus does not go back in the menu it opened.
    a->switchTo = 6;
    // Layer a switches to b while handling the key. The sum of backs stays at the 1 from the first
    // Escape, so neither the old nor the new menu goes back.
    manager()->OnKeyDown(kKeyEscape);
    EXPECT_EQ(a->backs + b->backs, 1);
    EXPECT_EQ(b->keys, 0);
}

TEST_F(MenuSceneTest, MouseAndResolutionReachHiddenLayersToo) {
    manager()->OnMouseMoved(3, 4);
    EXPECT_EQ(a->moves, 1);
    EXPECT_EQ(b->moves, 1);
    director.setFrameSize(engine::Size(1024, 768));
    menus->OnFullscreenStateChanged(true);
    EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(menus->GetMenuLayer(MENU_LAYER_MAIN)->getScale(), 1.0f);
}

// The default touch handling presses the first visible, tagged sprite under the touch, in the shown layer.
TEST_F(MenuSceneTest, ATouchPressesTheFirstTaggedVisibleSpriteOfTheShownLayer) {
    Square(a, 100, 100, -1); // untagged: not a button
    Square(a, 100, 100, 1)->setVisible(false);
    // Centred at x 110, this square covers 90 to 130 and still contains the tap at 100. Being
    // added before tag 3 is what makes it win.
    engine::Sprite* first = Square(a, 110, 100, 2);
    Square(a, 100, 100, 3); // under the same spot, but later
    engine::Sprite* other = Square(b, 100, 100, 4);
    TapAt(100, 100);
    EXPECT_EQ(a->pressed, first);
    EXPECT_EQ(b->pressed, nullptr) << "a hidden layer claims nothing";
    a->pressed = nullptr;
    TapAt(300, 300);
    EXPECT_EQ(a->pressed, nullptr);
    menus->ShowMenu(6);
    TapAt(100, 100);
    EXPECT_EQ(a->pressed, nullptr);
    EXPECT_EQ(b->pressed, other);
}

TEST_F(MenuSceneTest, EverySwitchToTheMenusShowsTheStartMenu) {
    manager()->RunSceneWithId(SCENE_GAME);
    Step();
    manager()->RunSceneWithId(SCENE_MENU);
    EXPECT_EQ(menus->GetCurrentMenu(), MENU_LAYER_MAIN);
    EXPECT_TRUE(menus->GetMenuLayer(MENU_LAYER_MAIN)->isVisible());
    EXPECT_FALSE(a->isVisible());
}

} // namespace
} // namespace gametest
