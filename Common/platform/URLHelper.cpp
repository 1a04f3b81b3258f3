/*
 * Builds the game's outside links and sends them all through OpenURL, which hands the address to
 * the application class on the platform side.
 */
#include "Common/platform/URLHelper.h"

#include "Common/AppConfig.h"
#include "Common/platform/PlatformCall.h"

#include <cstdio>
#include <string>

namespace {
constexpr const char* kStoreProductLink = "https://kestrune.com/apps/%s";
constexpr const char* kHomePageLink = "https://kestrune.com/";
constexpr const char* kTwitterLink = "https://twitter.com/kestrune";
constexpr const char* kFacebookLink = "https://www.facebook.com/kestrune";
} // namespace

URLHelper* URLHelper::Singleton = nullptr;

URLHelper::URLHelper() {
    Singleton = this;
}

URLHelper::~URLHelper() {
    if (Singleton == this) Singleton = nullptr;
}

bool URLHelper::OpenURL(const char* url) {
    // The result is not used, but outside the game's lifetime this call stops the program before a
    // link goes out.
    AppConfig::Instance();
    platform_call::CallVoid(platform_call::AppClass(), platform_methods::kOpenURL,
                            {std::string(url ? url : "")});
    // True means the request was handed over; CallVoid brings back no word on whether a page
    // opened.
    return true;
}

void URLHelper::OpenAppStoreURL(const char* productId) {
    char link[256];
    // snprintf keeps at most 255 characters and the terminator, so a very long id shortens the
    // link instead of overrunning the buffer.
    std::snprintf(link, sizeof link, kStoreProductLink, productId ? productId : "");
    OpenURL(link);
}

void URLHelper::OpenDeveloperAppStoreURL() {
    OpenURL(kHomePageLink);
}

void URLHelper::OpenHomePageURL() {
    OpenURL(kHomePageLink);
}

void URLHelper::OpenTwitterURL() {
    OpenURL(kTwitterLink);
}

void URLHelper::OpenFacebookURL() {
    OpenURL(kFacebookLink);
}
