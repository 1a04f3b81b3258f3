/*
 * Shows the banner through one AdView that is created on demand and then reused, while
 * interstitial calls go straight to the platform's app class. The view pointer and the tablet flag
 * live in RunStatics, outside the AdManager object, and AdView's destructor clears the pointer.
 */
#include "Common/platform/AdManager.h"

#include "Common/AppConfig.h"
#include "Common/GameManagerBase.h"
#include "Common/platform/AdView.h"
#include "Common/platform/PlatformCall.h"

#include <string>

using namespace platform_call;

RunStatic<AdView*> gAdView{nullptr};
RunStatic<bool> gIsTablet{false};

namespace {
constexpr int kPhoneBannerSize = 1;
constexpr int kTabletBannerSize = 4;
constexpr int kPhoneBannerHeight = 50;
constexpr int kTabletBannerHeight = 90;
} // namespace

AdManager* AdManager::Singleton = nullptr;

AdManager::AdManager() {
    Singleton = this;
}

AdManager::~AdManager() {
    // A newer AdManager may have taken the pointer over, and its registration must survive this
    // one's end.
    if (Singleton == this) Singleton = nullptr;
}

void AdManager::ShowAds() {
    AppConfig* config = AppConfig::Instance();
    engine::Node* parent = config->getAdMobParentNode();
    // Without a parent nothing would own the autoreleased view, so none is created.
    if (!parent) return;
    if (!gAdView) {
        AdSize size = kPhoneBannerSize;
        if (GameManagerBase::IsTablet()) {
            size = kTabletBannerSize;
            gIsTablet = true;
        }
        const std::string publisherId = config->getAdMobPublisherID();
        gAdView = AdView::create(size, publisherId.c_str());
        parent->addChild(gAdView);
        gAdView->setAlignment(0, 1);
    }
    gAdView->setVisible(true);
    gAdView->loadAd();
}

void AdManager::HideAds() {
    // The view stays attached, so the next ShowAds only makes it visible and loads again.
    if (gAdView) gAdView->setVisible(false);
}

bool AdManager::IsAdDisplayed() {
    return gAdView && gAdView->isVisible();
}

int AdManager::GetAdsHeight() {
    // Answers 50 until ShowAds has created a banner on a tablet, then 90.
    return gIsTablet ? kTabletBannerHeight : kPhoneBannerHeight;
}

void AdManager::LoadInterstitialAd() {
    CallVoid(AppClass(), platform_methods::kLoadInterstitialAd);
}

void AdManager::ShowInterstitialAd() {
    CallVoid(AppClass(), platform_methods::kShowInterstitialAd);
}

bool AdManager::IsInterstitialAdReady() {
    return CallBool(AppClass(), platform_methods::kIsInterstitialAdReady);
}
