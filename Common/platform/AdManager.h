#pragma once
// Banner and interstitial ads on the platform side.

class AdView;

// The one banner view, created by the first ShowAds (owned by the node it was added to).
extern AdView* gAdView;
// Set by the first ShowAds on a tablet; picks the banner height.
extern bool gIsTablet;

class AdManager {
public:
    static AdManager* Instance();
    static AdManager* Singleton;

    AdManager();
    ~AdManager();

    bool IsSupported() { return true; }
    void ShowAds();
    void HideAds();
    bool IsAdDisplayed();
    int GetAdsHeight();
    bool IsInterstitialAdSupported() { return true; }
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    bool IsInterstitialAdReady();
};
