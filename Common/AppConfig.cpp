/*
 * Keeps the singleton pointer in step with construction and destruction.
 */
#include "Common/AppConfig.h"

AppConfig* AppConfig::Singleton = nullptr;

AppConfig::AppConfig() {
    Singleton = this;
}

AppConfig::~AppConfig() {
    if (Singleton == this) Singleton = nullptr;
}
