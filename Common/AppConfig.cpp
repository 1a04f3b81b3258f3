/*
 * Keeps one pointer that the constructor sets and the destructor clears, while Instance() creates
 * the object on demand only before shutdown.
 */
#include "Common/AppConfig.h"

#include "Common/AppLifetime.h"

AppConfig* AppConfig::Singleton = nullptr;

AppConfig* AppConfig::Instance() {
    if (!Singleton && !AppLifetime::HasShutDown())
        Singleton = new AppConfig(); // the constructor stores it too
    return Singleton;
}

AppConfig::AppConfig() {
    Singleton = this;
}

AppConfig::~AppConfig() {
    if (Singleton == this) Singleton = nullptr;
}
