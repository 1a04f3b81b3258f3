// The cross-promotion panel, switched on for these tests: its banners, its layout and its close button.
#include "GameTest.h"

#include "Common/HouseAdLayer.h"
#include "Common/MenuLayer.h"
#include "Common/MenuScene.h"
#include "engine/scene/Sprite.h"

namespace gametest {
namespace {

// Each test starts from a launched game with the panel at hand. Shows() runs complete
// show-and-hide rounds, while TapOn() sends touches through the director's dispatcher, so the
// panel receives them as it would in play.
class HouseAdTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Must come before Launch(): a launch with the default setting leaves GetHouseAdLayer()
        // null, and the assert below would then stop the test.
        AppConfig::Instance()->setEnableHouseAds(true);
        Launch();
        panel = manager()->GetHouseAdLayer();
        ASSERT_NE(panel, nullptr);
    }
    // The panel's ids, one show after another.
    std::vector<int> Shows(std::vector<int> ids, int count) {
        panel->GetAdIds() = std::move(ids);
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            manager()->ShowHouseAd(95);
            shown.push_back(panel->GetCurrentAdId());
            manager()->HideHouseAd();
        }
        return shown;
    }
    void TapOn(engine::Node* node) {
        // The node's position is in design units and the dispatcher is given scaled ones, hence
        // the factor. Both touches land on the same point, so it is a tap and not a drag.
        const engine::Vec2 p = node->getPosition() * manager()->GetSizeScaleFactor();
        director.getTouchDispatcher().touchBegan(0, p);
        director.getTouchDispatcher().touchEnded(0, p);
    }
    HouseAdLayer* panel = nullptr;
};

TEST_F(HouseAdTest, NeverShowsTheSameBannerTwiceInARow) {
    // Eight shows of two ids must strictly alternate. A plain random pick would pass the seven
    // comparisons only once in 128 runs.
    const std::vector<int> two = Shows({2, 7}, 8);
    for (size_t i = 0; i < two.size(); ++i) {
        EXPECT_TRUE(two[i] == 2 || two[i] == 7) << two[i];
        if (i > 0) {
            EXPECT_NE(two[i], two[i - 1]) << "show " << i;
        }
    }
    EXPECT_EQ(Shows({4}, 3), (std::vector<int>{4, 4, 4})) << "one id: always that banner";
    EXPECT_EQ(Shows({3, 3}, 2), (std::vector<int>{3, 3})) << "a list of one id repeated still shows it";
    // Depends on the call before it, which ended on banner 3.
    EXPECT_EQ(Shows({}, 1), (std::vector<int>{3})) << "no ids: the last banner stays";
}

TEST_F(HouseAdTest, ButtonsSitOnTheBannersTopRightCorner) {
    Shows({4}, 1);
    engine::Sprite* banner = panel->GetBannerSprite();
    const engine::Size b = banner->getContentSize();
    ASSERT_GT(b.width, 0) << "the banner texture loaded";
    const engine::Vec2 at = banner->getPosition();
    const engine::Vec2 close = panel->GetCloseButton()->getPosition();
    // The corner is reckoned from 0.8 of the content size: a banner 500 wide puts the button 200
    // to the right of the banner's position.
    EXPECT_FLOAT_EQ(close.x, at.x + b.width * 0.8f / 2);
    EXPECT_FLOAT_EQ(close.y, at.y + b.height * 0.8f / 2);
    const engine::Size c = panel->GetCloseButton()->getContentSize();
    const engine::Size s = panel->GetStoreBadge()->getContentSize();
    const engine::Vec2 badge = panel->GetStoreBadge()->getPosition();
    EXPECT_FLOAT_EQ(badge.x + s.width / 2, close.x - c.width / 2) << "touching the close button's left";
    EXPECT_FLOAT_EQ(badge.y - s.height / 2, at.y - b.height * 0.8f / 2 + c.height / 2);

    // An id without a banner leaves the picture as it was.
    Shows({12}, 1);
    EXPECT_EQ(panel->GetCurrentAdId(), 12);
    EXPECT_EQ(banner->getContentSize(), b);
}

TEST_F(HouseAdTest, TheCloseButtonWorksOnlyAfterTheFirstSecond) {
    panel->GetAdIds() = {1, 2};
    manager()->ShowHouseAd(95);
    ASSERT_EQ(panel->getParent(), manager()->GetMenuScene());
    TapOn(panel->GetCloseButton());
    EXPECT_EQ(panel->getParent(), manager()->GetMenuScene()) << "too early";
    // One step is 1/60 s, so this tap comes at about 0.83 s and the one after 11 more steps just
    // past a second.
    Step(50);
    TapOn(panel->GetCloseButton());
    EXPECT_NE(panel->getParent(), nullptr) << "still too early";
    Step(11);
    // Tapped once the guard has run out, so it is the banner itself that ignores the touch.
    TapOn(panel->GetBannerSprite());
    EXPECT_NE(panel->getParent(), nullptr) << "the banner does nothing";
    TapOn(panel->GetCloseButton());
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_FALSE(panel->isTouchEnabled());

    // Shown again, the guard starts over.
    manager()->ShowHouseAd(95);
    TapOn(panel->GetCloseButton());
    EXPECT_NE(panel->getParent(), nullptr);
    Step(61);
    TapOn(panel->GetCloseButton());
    EXPECT_EQ(panel->getParent(), nullptr);
}

} // namespace
} // namespace gametest
