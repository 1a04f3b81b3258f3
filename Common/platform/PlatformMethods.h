#pragma once
// Every platform method the game calls, named once: the bridge calls them by these names and the hosts
// register them by the same, so a name or a signature cannot differ between the two sides. Each says which
// of our hosts serve it; the rest are the phone's alone and answer nothing here.
#include "engine/platform/PlatformRegistry.h"

namespace platform_methods {

using engine::PlatformMethodName;

// The app class's.
inline constexpr PlatformMethodName kQuitApplication{"quitApplication", "()V"};
// A Z result goes with CallBool, which answers false where the method is missing.
inline constexpr PlatformMethodName kIsTablet{"isTablet", "()Z"};
inline constexpr PlatformMethodName kIsTouchScreen{"isTouchScreen", "()Z"};
inline constexpr PlatformMethodName kOpenURL{"openURL", "(Ljava/lang/String;)V"};
// DownloadedPercent supplies 100 as the fallback, so a host without this method counts as fully
// downloaded.
inline constexpr PlatformMethodName kGetDownloadedPercent{"getDownloadedPercent", "()I"};
inline constexpr PlatformMethodName kSetCursorVisible{"setCursorVisible", "(Z)V"};
inline constexpr PlatformMethodName kIsCursorVisible{"isCursorVisible", "()Z"};
inline constexpr PlatformMethodName kGameServicesIsAvailable{"gameServicesIsAvailable", "()Z"};
inline constexpr PlatformMethodName kGameServicesSignIn{"gameServicesSignIn", "()V"};
// Takes a string and then an int; the order of the arguments is part of the signature.
inline constexpr PlatformMethodName kGameServicesSubmitScore{"gameServicesSubmitScore",
                                                             "(Ljava/lang/String;I)V"};
inline constexpr PlatformMethodName kGameServicesUpdateAchievement{"gameServicesUpdateAchievement",
                                                                   "(Ljava/lang/String;I)V"};
inline constexpr PlatformMethodName kGameServicesShowLeaderboards{"gameServicesShowLeaderboards", "()V"};
inline constexpr PlatformMethodName kGameServicesShowAchievements{"gameServicesShowAchievements", "()V"};
inline constexpr PlatformMethodName kGameServicesViewsInGame{"gameServicesViewsInGame", "()Z"};
// Takes one string and returns another, so it needs CallString and a fallback.
inline constexpr PlatformMethodName kGameServicesPostedScores{"gameServicesPostedScores",
                                                              "(Ljava/lang/String;)Ljava/lang/String;"};
// The returned string is a JSON array of games, which best_games::Parse reads. HasReplays also
// tests for this method to tell whether replays are kept.
inline constexpr PlatformMethodName kReplayBestGames{"replayBestGames", "()Ljava/lang/String;"};
inline constexpr PlatformMethodName kReplayWatch{"replayWatch", "(Ljava/lang/String;)Z"};
// The three interstitial names begin with a capital, unlike their neighbours. Java method names
// are case-sensitive, so the spelling has to stay.
inline constexpr PlatformMethodName kLoadInterstitialAd{"LoadInterstitialAd", "()V"};
inline constexpr PlatformMethodName kShowInterstitialAd{"ShowInterstitialAd", "()V"};
inline constexpr PlatformMethodName kIsInterstitialAdReady{"IsInterstitialAdReady", "()Z"};

// The ad class's.
inline constexpr PlatformMethodName kAdDelete{"nativeDelete", "()V"};
// AdView::init passes the banner size and then the publisher id, with an empty string for a null
// id.
inline constexpr PlatformMethodName kAdInit{"nativeInit", "(ILjava/lang/String;)V"};
inline constexpr PlatformMethodName kAdSetAlignment{"nativeSetAlignment", "(II)V"};
inline constexpr PlatformMethodName kAdLoad{"nativeLoadAd", "()V"};
inline constexpr PlatformMethodName kAdUseLocation{"nativeUseLocation", "(I)V"};
inline constexpr PlatformMethodName kAdSetVisible{"nativeSetVisible", "(Z)V"};
// The int is the low 32 bits of the parent node's address, used as a handle and not as a pointer.
inline constexpr PlatformMethodName kAdSetParent{"nativeSetParent", "(I)V"};

// The values are bits, so kBoth is 1 | 2 = 3 and a host is tested with &. kPhoneOnly has no bit
// set and must be compared with 0 instead.
enum Hosts : unsigned { kPhoneOnly = 0, kDesktop = 1, kWeb = 2, kBoth = kDesktop | kWeb };

struct Served {
    // Points at the constant itself, so name and signature are not written a second time.
    const PlatformMethodName* method;
    // True for methods called on AdClass(), false for those on AppClass().
    bool adClass;
    unsigned hosts;
};

// Which of our hosts serve each method (the web's are checked in the browser test, the desktop's in ours).
inline constexpr Served kAll[] = {
    {&kQuitApplication, false, kBoth},
    {&kIsTablet, false, kBoth},
    {&kIsTouchScreen, false, kWeb},
    {&kOpenURL, false, kBoth},
    {&kGetDownloadedPercent, false, kWeb},
    {&kSetCursorVisible, false, kBoth},
    {&kIsCursorVisible, false, kBoth},
    {&kGameServicesIsAvailable, false, kBoth},
    {&kGameServicesSignIn, false, kBoth},
    {&kGameServicesSubmitScore, false, kBoth},
    {&kGameServicesUpdateAchievement, false, kBoth},
    {&kGameServicesShowLeaderboards, false, kBoth},
    {&kGameServicesShowAchievements, false, kBoth},
    {&kGameServicesViewsInGame, false, kBoth},
    {&kGameServicesPostedScores, false, kBoth},
    {&kReplayBestGames, false, kBoth},
    {&kReplayWatch, false, kBoth},
    {&kLoadInterstitialAd, false, kPhoneOnly},
    {&kShowInterstitialAd, false, kPhoneOnly},
    {&kIsInterstitialAdReady, false, kPhoneOnly},
    {&kAdDelete, true, kPhoneOnly},
    {&kAdInit, true, kPhoneOnly},
    {&kAdSetAlignment, true, kPhoneOnly},
    {&kAdLoad, true, kPhoneOnly},
    {&kAdUseLocation, true, kPhoneOnly},
    {&kAdSetVisible, true, kPhoneOnly},
    {&kAdSetParent, true, kPhoneOnly},
};

} // namespace platform_methods
