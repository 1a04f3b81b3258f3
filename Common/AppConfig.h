/*
 * Holds the build's identity and advertising settings as plain members behind virtual accessors,
 * reached through one static pointer. The constructor sets that pointer and the destructor clears
 * it, so Instance() works only between the two. Setters just store: nothing is checked and nobody
 * is notified, so a change is seen at the next getter call.
 */
#pragma once
// Per-build configuration, filled at launch. Every property has a virtual getter and setter.
#include "Common/AppLifetime.h"

#include <string>

namespace engine {
class Node;
}

class AppConfig {
public:
    // The one AppConfig of the game's lifetime (Common/AppLifetime.h); stops the program, naming the caller,
    // outside it.
    static AppConfig* Instance(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        // The default arguments are evaluated at the call site, so file and line are the caller's,
        // not this header's. Missing() does not return, so the pointer handed back below is
        // non-null.
        if (!Singleton) AppLifetime::Missing("AppConfig::Instance()", file, line);
        return Singleton;
    }
    // Null outside it, for what may run then (destructors while the game goes, objects outliving it).
    static AppConfig* InstanceOrNull() { return Singleton; }

    AppConfig();
    // Virtual so that deleting through an AppConfig pointer, as AppLifetime::ShutDown() does, also
    // runs a derived class's destructor.
    virtual ~AppConfig();

    virtual int getGameID() const { return gameID; }
    virtual void setGameID(int value) { gameID = value; }
    virtual bool getEnableHouseAds() const { return enableHouseAds; }
    virtual void setEnableHouseAds(bool value) { enableHouseAds = value; }
    virtual bool getEnableAds() const { return enableAds; }
    virtual void setEnableAds(bool value) { enableAds = value; }
    virtual bool getEnableInterstitialAds() const { return enableInterstitialAds; }
    virtual void setEnableInterstitialAds(bool value) { enableInterstitialAds = value; }
    virtual bool getAdBannerOnBottom() const { return adBannerOnBottom; }
    virtual void setAdBannerOnBottom(bool value) { adBannerOnBottom = value; }
    virtual bool getLoadOnlyPortraitAdBanners() const { return loadOnlyPortraitAdBanners; }
    virtual void setLoadOnlyPortraitAdBanners(bool value) { loadOnlyPortraitAdBanners = value; }
    virtual bool getLoadOnlyLandscapeAdBanners() const { return loadOnlyLandscapeAdBanners; }
    virtual void setLoadOnlyLandscapeAdBanners(bool value) { loadOnlyLandscapeAdBanners = value; }
    // Strings are returned by value: a caller's copy stays intact when a later setter call
    // replaces the member.
    virtual std::string getAdProviders() const { return adProviders; }
    // Taken by value and moved into place, so a temporary is not copied.
    virtual void setAdProviders(std::string value) { adProviders = std::move(value); }
    virtual std::string getAdMobPublisherID() const { return adMobPublisherID; }
    virtual void setAdMobPublisherID(std::string value) { adMobPublisherID = std::move(value); }
    virtual int getAdMobFirstAdDelay() const { return adMobFirstAdDelay; }
    virtual void setAdMobFirstAdDelay(int seconds) { adMobFirstAdDelay = seconds; }
    virtual int getAdMobRefreshRate() const { return adMobRefreshRate; }
    virtual void setAdMobRefreshRate(int seconds) { adMobRefreshRate = seconds; }
    virtual bool getAdMobTestMode() const { return adMobTestMode; }
    virtual void setAdMobTestMode(bool value) { adMobTestMode = value; }
    virtual engine::Node* getAdMobParentNode() const { return adMobParentNode; }
    // Only the pointer is stored and no reference is taken: the node must outlive its use here, or
    // be replaced with null before it goes.
    virtual void setAdMobParentNode(engine::Node* node) { adMobParentNode = node; }
    virtual std::string getAppClassName() const { return appClassName; }
    virtual void setAppClassName(std::string value) { appClassName = std::move(value); }
    virtual std::string getAdMobHelperClassName() const { return adMobHelperClassName; }
    virtual void setAdMobHelperClassName(std::string value) { adMobHelperClassName = std::move(value); }

private:
    static AppConfig* Singleton;
    int gameID = 0;
    bool enableHouseAds = false;
    bool enableAds = false;
    bool enableInterstitialAds = false;
    bool adBannerOnBottom = false;
    bool loadOnlyPortraitAdBanners = false;
    // The one flag that starts true. It is independent of the portrait flag: setting either leaves
    // the other as it was.
    bool loadOnlyLandscapeAdBanners = true;
    std::string adProviders;
    std::string adMobPublisherID;
    int adMobFirstAdDelay = 0;
    int adMobRefreshRate = 60;
    bool adMobTestMode = false;
    engine::Node* adMobParentNode = nullptr; // not owned
    std::string appClassName;
    std::string adMobHelperClassName;
};
