/*
 * Looks the class names up in AppConfig on each call, so nothing is cached here.
 */
#include "Common/platform/PlatformCall.h"

#include "Common/AppConfig.h"

namespace platform_call {

std::string AppClass() {
    return AppConfig::Instance()->getAppClassName();
}

std::string AdClass() {
    return AppConfig::Instance()->getAdMobHelperClassName();
}

} // namespace platform_call
