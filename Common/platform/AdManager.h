#pragma once
// Banner and interstitial ads on the platform side.
#include "Common/AppLifetime.h"
#include "Common/RunStatics.h"

class AdView;

// The one banner view of a run, created by its first ShowAds (owned by the node it was added to).
extern RunStatic<AdView*> gAdView;
// Set by a run's first ShowAds on a tablet; picks the banner height.
extern RunStatic<bool> gIsTablet;

class AdManager {
public:
    // The one AdManager of the game's lifetime (Common/AppLifetime.h); stops the program, naming the caller,
    // outside it.
    static AdManager* Instance(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        if (!Singleton) AppLifetime::Missing("AdManager::Instance()", file, line);
        return Singleton;
    }
    // Null outside it, for what may run then (destructors while the game goes, objects outliving it).
    static AdManager* InstanceOrNull() { return Singleton; }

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

private:
    static AdManager* Singleton;
};
