#pragma once
// Opens links outside the game: the studio's pages and the store.

class URLHelper {
public:
    static URLHelper* Instance();
    static URLHelper* Singleton;

    URLHelper();
    ~URLHelper();

    bool OpenURL(const char* url);
    void OpenAppStoreURL(const char* productId);
    void OpenDeveloperAppStoreURL();
    void OpenHomePageURL();
    void OpenTwitterURL();
    void OpenFacebookURL();
};
