// The bridge to the platform side, with fake static methods registered the way a platform would.
#include "Common/AppConfig.h"
#include "Common/GameManagerBase.h"
#include "Common/platform/AdManager.h"
#include "Common/platform/AdView.h"
#include "Common/platform/SocialGamingManager.h"
#include "Common/platform/URLHelper.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformRegistry.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::PlatformArgs;
using engine::PlatformRegistry;
using engine::PlatformValue;

namespace {

const char* kApp = "test/App";
const char* kAds = "test/Ads";

struct Call {
    std::string method;
    PlatformArgs args;
};

// Points the configuration at class names that exist only here, so a platform call finds just what
// the test has registered with fake(). Each fake writes its call into one shared list, which the
// tests read back through callsOf().
class PlatformBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppLifetime::Start(); // the configuration and the bridge classes, without a game
        AppConfig::Instance()->setAppClassName(kApp);
        AppConfig::Instance()->setAdMobHelperClassName(kAds);
        AppConfig::Instance()->setAdMobParentNode(nullptr);
        // A global that outlives the fixture: without the reset, a tablet answer from one test
        // could decide the banner size in the next.
        gIsTablet = false;
    }
    void TearDown() override {
        AppConfig::Instance()->setAdMobParentNode(nullptr);
        // The registry is shared by the whole process and the fakes capture this fixture's
        // address, so a fake left behind would write into a destroyed object.
        PlatformRegistry::unregisterAll();
        engine::Application::clearTargetPlatformOverride();
        engine::Director::instance().end();
        AppLifetime::ShutDown();
    }

    // The answer is captured by value and given to every call; the default empty one stands for a
    // void method. The method name is captured as a bare pointer, so pass a string literal or
    // something else that outlives the registration.
    void fake(const char* className, const char* method, const char* signature, PlatformValue answer = {}) {
        PlatformRegistry::registerMethod(className, method, signature,
                                         [this, method, answer](const PlatformArgs& a) {
                                             // Only the method name is kept, not the class, so two
                                             // classes with a method of the same name could not be
                                             // told apart in the list.
                                             calls.push_back({method, a});
                                             return answer;
                                         });
    }
    void fakeGameServices(bool available) {
        fake(kApp, "gameServicesIsAvailable", "()Z", available);
        fake(kApp, "gameServicesSubmitScore", "(Ljava/lang/String;I)V");
        fake(kApp, "gameServicesUpdateAchievement", "(Ljava/lang/String;I)V");
    }
    void fakeAdClass() {
        fake(kAds, "nativeInit", "(ILjava/lang/String;)V");
        fake(kAds, "nativeLoadAd", "()V");
        fake(kAds, "nativeSetAlignment", "(II)V");
        fake(kAds, "nativeSetVisible", "(Z)V");
        fake(kAds, "nativeSetParent", "(I)V");
        fake(kAds, "nativeDelete", "()V");
    }
    // Gives copies of the arguments in call order. The result is a snapshot, so ask again after
    // each step that may add calls.
    std::vector<PlatformArgs> callsOf(const std::string& method) const {
        std::vector<PlatformArgs> out;
        for (const Call& c : calls)
            if (c.method == method) out.push_back(c.args);
        return out;
    }

    std::vector<Call> calls;
};

TEST_F(PlatformBridgeTest, AchievementProgressIsPostedAsAWholePercent) {
    fakeGameServices(true);
    struct Case {
        int current, target;
        bool onlyWhenComplete;
        int posted; // -1: nothing
    };
    // 1 of 3 is 33.3 percent and posts 33, and 150 of 100 is held at 100. Zero progress posts
    // nothing, and neither does 99 of 100 when only completion counts.
    const Case cases[] = {{1, 3, false, 33},   {3, 100, false, 3},    {150, 100, false, 100},
                          {99, 100, true, -1}, {100, 100, true, 100}, {0, 100, false, -1}};
    for (const Case& k : cases) {
        // The list keeps growing within a test, so each case starts from an empty one to count its
        // own posts.
        calls.clear();
        GameManagerBase::UpdateAchievement("ACH", k.current, k.target, k.onlyWhenComplete);
        const auto posts = callsOf("gameServicesUpdateAchievement");
        if (k.posted < 0) {
            EXPECT_TRUE(posts.empty()) << k.current << "/" << k.target;
            continue;
        }
        ASSERT_EQ(posts.size(), 1u) << k.current << "/" << k.target;
        EXPECT_EQ(posts[0], (PlatformArgs{std::string("ACH"), k.posted})) << k.current << "/" << k.target;
    }
}

TEST_F(PlatformBridgeTest, NothingIsPostedWithoutGameServices) {
    fakeGameServices(false);
    // A full 100 percent would be posted if the services were there, so the refused availability
    // is what keeps it back.
    GameManagerBase::UpdateAchievement("ACH", 100.0f, false);
    EXPECT_TRUE(callsOf("gameServicesUpdateAchievement").empty());
    PlatformRegistry::unregisterAll();
    EXPECT_FALSE(SocialGamingManager::Instance()->IsAvailable()); // a missing query answers false
}

TEST_F(PlatformBridgeTest, ScoresBelowOneAreNeverSent) {
    fakeGameServices(true);
    SocialGamingManager::Instance()->SubmitScore(0, "BOARD", "points");
    SocialGamingManager::Instance()->SubmitScore(-5, "BOARD", "points");
    EXPECT_TRUE(callsOf("gameServicesSubmitScore").empty());
    // The positive score shows that the fake is reachable, so the empty list above comes from the
    // scores and not from a missing method. The platform gets the board first and the score
    // second; "points" is not passed on.
    SocialGamingManager::Instance()->SubmitScore(1234, "BOARD", "points");
    EXPECT_EQ(callsOf("gameServicesSubmitScore"), (std::vector<PlatformArgs>{{std::string("BOARD"), 1234}}));
}

TEST_F(PlatformBridgeTest, ShowAdsCreatesOneBannerAndRequestsAnAdEachTime) {
    fakeAdClass();
    AdManager* ads = AdManager::Instance();
    ads->ShowAds(); // no parent node yet
    EXPECT_FALSE(ads->IsAdDisplayed());
    // Checks the whole list, not one method: without a parent node the platform class must not be
    // touched at all.
    EXPECT_TRUE(calls.empty());

    engine::Node* parent = engine::Node::create();
    AppConfig::Instance()->setAdMobParentNode(parent);
    ads->ShowAds();
    // The second call must reuse the banner: still one nativeInit and one child node, but a second
    // nativeLoadAd.
    ads->ShowAds();
    EXPECT_EQ(callsOf("nativeInit").size(), 1u);
    EXPECT_EQ(callsOf("nativeInit")[0], (PlatformArgs{1, std::string("")}));
    EXPECT_EQ(parent->getChildren().size(), 1u);
    EXPECT_EQ(callsOf("nativeLoadAd").size(), 2u);
    EXPECT_EQ(callsOf("nativeSetAlignment"), (std::vector<PlatformArgs>{{0, 1}}));
    ASSERT_EQ(callsOf("nativeSetParent").size(), 1u);
    // The parent crosses the bridge as an int whose value the test cannot predict, so it is only
    // required not to be zero.
    EXPECT_NE(std::get<int>(callsOf("nativeSetParent")[0][0]), 0);
    EXPECT_TRUE(ads->IsAdDisplayed());
    EXPECT_EQ(ads->GetAdsHeight(), 50);

    ads->HideAds();
    EXPECT_FALSE(ads->IsAdDisplayed());
    // Only the last visibility call counts, as showing the banner may have made earlier ones.
    EXPECT_EQ(callsOf("nativeSetVisible").back(), (PlatformArgs{false}));
}

TEST_F(PlatformBridgeTest, TabletBannerIsTaller) {
    // The tablet answer is used on Android but not on Linux, as TabletQueryByPlatform shows, so
    // the test must not run as the host platform.
    engine::Application::setTargetPlatformOverride(engine::TargetPlatform::Android);
    fake(kApp, "isTablet", "()Z", true);
    engine::Node* parent = engine::Node::create();
    AppConfig::Instance()->setAdMobParentNode(parent);
    fakeAdClass();
    AdManager::Instance()->ShowAds();
    EXPECT_EQ(callsOf("nativeInit")[0], (PlatformArgs{4, std::string("")}));
    EXPECT_EQ(AdManager::Instance()->GetAdsHeight(), 90);
}

// No ad method is registered here. The banner node is still added and counts as displayed, so that
// state does not depend on the platform answering, while the interstitial query falls back to
// false.
TEST_F(PlatformBridgeTest, AdsWithoutThePlatformClassAreNoOps) {
    engine::Node* parent = engine::Node::create();
    AppConfig::Instance()->setAdMobParentNode(parent);
    AdManager::Instance()->ShowAds();
    EXPECT_EQ(parent->getChildren().size(), 1u);
    EXPECT_TRUE(AdManager::Instance()->IsAdDisplayed());
    EXPECT_FALSE(AdManager::Instance()->IsInterstitialAdReady());
}

TEST_F(PlatformBridgeTest, TabletQueryByPlatform) {
    // The fake says true throughout, so the false rows for Linux and IPhone are decided by the
    // platform kind alone.
    fake(kApp, "isTablet", "()Z", true);
    struct Case {
        engine::TargetPlatform platform;
        bool tablet;
    };
    for (const Case& k :
         {Case{engine::TargetPlatform::Linux, false}, Case{engine::TargetPlatform::IPad, true},
          Case{engine::TargetPlatform::Android, true}, Case{engine::TargetPlatform::IPhone, false}}) {
        engine::Application::setTargetPlatformOverride(k.platform);
        EXPECT_EQ(GameManagerBase::IsTablet(), k.tablet) << int(k.platform);
    }
}

TEST_F(PlatformBridgeTest, LinksGoToTheAppClass) {
    EXPECT_TRUE(URLHelper::Instance()->OpenURL("https://example.org/")); // true without the method too
    // Registered only after the first OpenURL, which therefore leaves no record: two calls are
    // expected below, not three.
    fake(kApp, "openURL", "(Ljava/lang/String;)V");
    URLHelper::Instance()->OpenURL("https://example.org/x");
    URLHelper::Instance()->OpenDeveloperAppStoreURL();
    const auto opened = callsOf("openURL");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], (PlatformArgs{std::string("https://example.org/x")}));
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the rest of the address open.
    EXPECT_EQ(std::get<std::string>(opened[1][0]).rfind("https://", 0), 0u);
}

} // namespace
