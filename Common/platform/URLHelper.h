#pragma once
// Opens links outside the game: the studio's pages and the store.
#include "Common/AppLifetime.h"

class URLHelper {
public:
    // The one URLHelper of the game's lifetime (Common/AppLifetime.h); stops the program, naming the caller,
    // outside it.
    static URLHelper* Instance(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        if (!Singleton) AppLifetime::Missing("URLHelper::Instance()", file, line);
        return Singleton;
    }
    // Null outside it, for what may run then (destructors while the game goes, objects outliving it).
    static URLHelper* InstanceOrNull() { return Singleton; }

    URLHelper();
    ~URLHelper();

    bool OpenURL(const char* url);
    void OpenAppStoreURL(const char* productId);
    void OpenDeveloperAppStoreURL();
    void OpenHomePageURL();
    void OpenTwitterURL();
    void OpenFacebookURL();

private:
    static URLHelper* Singleton;
};
