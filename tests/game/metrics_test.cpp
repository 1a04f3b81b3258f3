/*
 * Pins the numbers that turn a screen size into the design space, and the hit tests built on them.
 * The design height stays 768, the size factor is the frame height divided by 768, and the design
 * width follows from the aspect ratio. Most cases set the frame size and a platform override and
 * then read the manager without launching the game. Hit tests scale a node's design box by the
 * same factor before comparing it with a pixel point. The last test launches the game to check how
 * far a banner lifts the HUD.
 */
#include "GameTest.h"

#include "Common/GameLayer.h"
#include "Common/GameScene.h"
#include "Common/MenuItem.h"
#include "Common/platform/AdManager.h"

namespace gametest {
namespace {

using engine::TargetPlatform;

struct MetricsCase {
    float width, height;
    TargetPlatform platform;
    float designWidth, sizeScale, unitScale, uiStartX, uiEndX;
};
// GoogleTest finds this overload by name and uses it to describe a failing parameter, so it has to
// stay in the namespace of MetricsCase.
void PrintTo(const MetricsCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " platform " << int(c.platform);
}

class MetricsTest : public GameTest, public ::testing::WithParamInterface<MetricsCase> {};

TEST_P(MetricsTest, DesignSpaceFollowsTheScreen) {
    const MetricsCase& c = GetParam();
    director.setFrameSize(engine::Size(c.width, c.height));
    engine::Application::setTargetPlatformOverride(c.platform);
    GameManager* m = manager();
    EXPECT_FLOAT_EQ(m->GetDesignScreenHeight(), 768.0f);
    // For 1280 x 720 the factor is 720 / 768 = 0.9375 and the width 1280 / 0.9375 = 1365.33.
    EXPECT_FLOAT_EQ(m->GetDesignScreenWidth(), c.designWidth);
    EXPECT_FLOAT_EQ(m->GetSizeScaleFactor(), c.sizeScale);
    EXPECT_FLOAT_EQ(m->GetUnitScaleFactor(), c.unitScale);
    // Off the iPad, the interface band is 1024 units wide and centred: (1365.33 - 1024) / 2 =
    // 170.67 to 1194.67. At a design width of 960 the same sum gives -32 to 992. The iPad case
    // uses the full width instead, 0 to 1365.33.
    EXPECT_FLOAT_EQ(m->GetUserInterfaceStartX(), c.uiStartX);
    EXPECT_FLOAT_EQ(m->GetUserInterfaceEndX(), c.uiEndX);
    // The iPad getters are expected to agree with the plain ones on every platform in the table.
    EXPECT_FLOAT_EQ(m->GetDesignScreenWidthIPad(), c.designWidth);
    EXPECT_FLOAT_EQ(m->GetDesignScreenHeightIPad(), 768.0f);
    EXPECT_FLOAT_EQ(m->GetSizeScaleFactorIPad(), c.sizeScale);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MetricsTest,
    ::testing::Values(
        MetricsCase{1280, 720, TargetPlatform::Linux, 1365.3334f, 0.9375f, 1, 170.66669f, 1194.6667f},
        MetricsCase{1024, 768, TargetPlatform::Linux, 1024, 1, 1, 0, 1024},
        MetricsCase{2048, 1536, TargetPlatform::Android, 1024, 2, 1, 0, 1024},
        // Narrower than 4:3: the band reaches past the screen's edges.
        MetricsCase{1280, 1024, TargetPlatform::Windows, 960, 1.3333334f, 1, -32, 992},
        MetricsCase{1136, 640, TargetPlatform::IPhone, 1363.2f, 0.8333333f, 0.8333333f, 169.59998f, 1193.6f},
        MetricsCase{1280, 720, TargetPlatform::IPad, 1365.3334f, 0.9375f, 0.9375f, 0, 1365.3334f}));

TEST_F(GameTest, DeviceUnitScaleDoublesOnlyOnHighDensityPhonesAndTablets) {
    struct Case {
        TargetPlatform platform;
        float height, factor;
    };
    const Case cases[] = {
        {TargetPlatform::IPhone, 320, 1}, {TargetPlatform::IPhone, 640, 2},
        {TargetPlatform::IPad, 768, 1},   {TargetPlatform::IPad, 1536, 2},
        {TargetPlatform::Linux, 1536, 1}, {TargetPlatform::Android, 1536, 1},
    };
    for (const Case& c : cases) {
        director.setFrameSize(engine::Size(c.height * 1.5f, c.height));
        engine::Application::setTargetPlatformOverride(c.platform);
        // The qualified call runs the base class version alone. It is repeated for each case so
        // that the device factor is worked out again from the new frame and platform.
        manager()->GameManagerBase::Init();
        EXPECT_FLOAT_EQ(manager()->GetDeviceUnitScaleFactor(), c.factor)
            << int(c.platform) << " " << c.height;
    }
}

class HitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director.setFrameSize(engine::Size(1536, 1536)); // size factor 2
        node = engine::Node::create();
        // The node has no parent to own it, so the fixture holds a reference until TearDown.
        node->retain();
        node->setContentSize(engine::Size(100, 50));
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(engine::Vec2(200, 100)); // box 300..500 x 150..250 in frame pixels
    }
    void TearDown() override {
        node->release();
        GameTest::TearDown();
    }
    engine::Node* node = nullptr;
};

TEST_F(HitTest, BoxInFramePixelsWithEdgesInside) {
    const std::pair<engine::Vec2, bool> points[] = {
        {{400, 200}, true},     {{300, 150}, true},     {{500, 250}, true},     {{299.9f, 200}, false},
        {{500.1f, 200}, false}, {{400, 149.9f}, false}, {{400, 250.1f}, false},
    };
    for (auto [point, inside] : points)
        EXPECT_EQ(manager()->IsPointInSprite(point, node, SCALE_FACTOR_GAME), inside)
            << point.x << "," << point.y;
}

TEST_F(HitTest, ScaleAndAnchorMoveTheBoxAndHiddenNodesNeverHit) {
    node->setScaleX(2);
    node->setAnchorPoint(engine::Vec2(0, 0)); // 400..800 x 200..300
    EXPECT_TRUE(manager()->IsPointInSprite({790, 290}, node, SCALE_FACTOR_IPAD));
    EXPECT_FALSE(manager()->IsPointInSprite({399, 250}, node, SCALE_FACTOR_GAME));
    node->setVisible(false);
    // The point (500, 250) lies well inside the moved box, so visibility is the sole reason for
    // the miss.
    EXPECT_FALSE(manager()->IsPointInSprite({500, 250}, node, SCALE_FACTOR_GAME));
}

TEST_F(HitTest, MenuItemsUseTheSameBox) {
    MenuItem* item = MenuItem::create(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    item->setContentSize(engine::Size(100, 50));
    item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    item->setPosition(engine::Vec2(200, 100));
    EXPECT_TRUE(manager()->IsPointInMenuItem({300, 150}, item, SCALE_FACTOR_GAME));
    EXPECT_FALSE(manager()->IsPointInMenuItem({299, 150}, item, SCALE_FACTOR_GAME));
}

} // namespace
} // namespace gametest

namespace gametest {
namespace {

TEST_F(GameTest, TheHudMovesUpByAShownBannerOnlyWithAdsEnabled) {
    Launch();
    auto* layer = dynamic_cast<GameLayer*>(manager()->GetGameScene()->getChildByTag(GAME_LAYER_UI));
    ASSERT_NE(layer, nullptr);
    AppConfig* config = AppConfig::Instance();
    config->setAdMobParentNode(layer);
    // The banner is shown while ads are still disabled, which proves that showing it is not enough
    // to move the HUD. Enabling ads afterwards takes effect without a second ShowAds.
    AdManager::Instance()->ShowAds();
    EXPECT_FLOAT_EQ(layer->GetHUDDeltaY(), 0) << "ads are off in this build";
    config->setEnableAds(true);
    // The banner is 50 pixels high, and dividing by the size factor gives about 53.33 design
    // units.
    EXPECT_FLOAT_EQ(layer->GetHUDDeltaY(), 50 / 0.9375f) << "a phone banner in design units";
    AdManager::Instance()->HideAds();
    EXPECT_FLOAT_EQ(layer->GetHUDDeltaY(), 0);
}

} // namespace
} // namespace gametest
