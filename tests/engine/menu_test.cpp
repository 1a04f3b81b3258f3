/*
 * Sends touches in screen coordinates to the director's dispatcher and checks how a menu answers
 * them. A touch is claimed when it begins on a usable item, selection follows the finger, and the
 * item's callback runs if the touch ends over it. The fixture counts those callbacks, so tests
 * compare the counter and the item's selected state after each touch. The doubled layer makes
 * screen and layer coordinates differ, which exposes a hit test done in the wrong space.
 */
#include "EngineTest.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"

using namespace engine;
using namespace enginetest;

namespace {

// A bare node will do as an item image, since only size, parent and visibility are checked.
Node* image(float w, float h) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    return n;
}

// Scene → layer scaled ×2 → menu → one 50 × 20 item centred at (100, 100) of the layer, so on screen
// the item covers x 150..250, y 180..220.
class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        scene = runScene();
        layer = Layer::create();
        layer->setScale(2);
        scene->addChild(layer);
        item = MenuItemSprite::create(image(50, 20), image(50, 20), image(50, 20), [this](Ref* sender) {
            EXPECT_EQ(sender, item);
            ++activations;
        });
        item->setPosition(100, 100);
        menu = Menu::createWithItems({item});
        layer->addChild(menu);
    }
    TouchDispatcher& dispatcher() { return director.getTouchDispatcher(); }
    // Begins and ends at the same point under one touch id, which activates an item lying there.
    void tap(Vec2 p) {
        dispatcher().touchBegan(0, p);
        dispatcher().touchEnded(0, p);
    }

    Scene* scene = nullptr;
    Layer* layer = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* item = nullptr;
    int activations = 0;
};

TEST_F(MenuTest, HitTestsInTheItemsOwnSpaceEdgesIncluded) {
    struct Case {
        Vec2 touch;
        bool hits;
    };
    // The corners (150, 180) and (250, 220) count as hits, while one pixel beyond an edge misses.
    // (100, 100) is the item's position in the layer, but on screen it lies outside the item.
    const Case cases[] = {{{200, 200}, true},  {{150, 180}, true},  {{250, 220}, true},
                          {{149, 200}, false}, {{200, 221}, false}, {{100, 100}, false}};
    for (const Case& c : cases) {
        // The counter runs on through the cases, so each looks at its own increase.
        const int before = activations;
        tap(c.touch);
        EXPECT_EQ(activations - before, c.hits ? 1 : 0) << c.touch.x << "," << c.touch.y;
    }
}

TEST_F(MenuTest, ClaimsNothingWhileItOrAnAncestorIsHiddenOrDisabled) {
    const std::function<void(bool)> switches[] = {
        [&](bool on) { menu->setVisible(on); }, [&](bool on) { layer->setVisible(on); },
        [&](bool on) { menu->setEnabled(on); }, [&](bool on) { item->setEnabled(on); },
        [&](bool on) { item->setVisible(on); },
    };
    // Each switch is turned back on before the next one is tried, so one thing at a time is off.
    for (const auto& set : switches) {
        set(false);
        tap({200, 200});
        EXPECT_EQ(activations, 0);
        EXPECT_FALSE(item->isSelected());
        set(true);
    }
    // Shows that the menu works again, so the zeros above came from the switches.
    tap({200, 200});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, SelectsOnBeganTracksMovesAndActivatesOnlyWhenEndedOverTheItem) {
    dispatcher().touchBegan(0, {200, 200});
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), item);
    // (400, 400) is (200, 200) in the layer, well off the item. The menu keeps the touch, so
    // moving back selects the item again.
    dispatcher().touchMoved(0, {400, 400});
    EXPECT_FALSE(item->isSelected());
    dispatcher().touchMoved(0, {210, 200});
    EXPECT_TRUE(item->isSelected());
    // The item is still selected from the last move, but the place where the touch ends decides,
    // so nothing is activated.
    dispatcher().touchEnded(0, {400, 400});
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(item->isSelected());

    dispatcher().touchBegan(0, {200, 200});
    // Cancelled right over the item: the selection goes, and the callback must not run.
    dispatcher().touchCancelled(0, {200, 200});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTest, SwallowsWhatItClaimsBeforeLayers) {
    struct Counter : Layer {
        bool touchBegan(Touch*) override {
            ++began;
            // Returning false claims nothing, so the counter shows each touch that gets as far as
            // this layer.
            return false;
        }
        int began = 0;
    };
    auto* below = createAutoreleased<Counter>();
    below->setTouchEnabled(true);
    // The layer joins the scene after the menu, yet the menu is still asked first.
    scene->addChild(below);
    tap({200, 200}); // on the item: the menu keeps it
    EXPECT_EQ(below->began, 0);
    tap({10, 10}); // beside it: the layer gets it
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
    // The callback runs while the menu is still handling the end of the touch, so the menu and its
    // item must outlive that call.
    item->setCallback([this](Ref*) { menu->removeFromParentAndCleanup(true); });
    tap({200, 200});
    EXPECT_FALSE(dispatcher().isRegistered(menu));
    EXPECT_TRUE(layer->getChildren().empty());
    director.step(0); // the last references go; nothing may point at the menu any more
    // No expectation is needed: the tap fails by crashing if the dispatcher still reaches the
    // freed menu.
    tap({200, 200});
}

TEST_F(MenuTest, SpriteItemShowsTheImageOfItsState) {
    Node* normal = item->getNormalImage();
    Node* selected = item->getSelectedImage();
    Node* disabled = item->getDisabledImage();
    // The item takes its size from the normal image, and the images sit at its lower left corner.
    EXPECT_EQ(item->getContentSize(), Size(50, 20));
    EXPECT_EQ(normal->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(normal->getParent(), item);
    struct Case {
        bool enabled, selected;
        Node* shown;
    };
    // Exactly one image is visible in each state.
    const Case cases[] = {{true, false, normal}, {true, true, selected}, {false, false, disabled}};
    for (const Case& c : cases) {
        item->setEnabled(c.enabled);
        c.selected ? item->selected() : item->unselected();
        for (Node* n : {normal, selected, disabled})
            EXPECT_EQ(n->isVisible(), n == c.shown);
    }
    // Without a selected image the normal one stands in.
    auto* plain = MenuItemSprite::create(image(30, 30), nullptr, nullptr, nullptr);
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    // At position (0, 0) with a centred anchor, a 30 × 30 item spans -15 to 15 on both axes.
    EXPECT_EQ(plain->rect(), Rect(-15, -15, 30, 30));
}

} // namespace
