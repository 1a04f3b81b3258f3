/*
 * Clamps the platform's answer, so 120 reads as 100 and -5 as 0.
 */
#include "Common/platform/Downloads.h"

#include "Common/platform/PlatformCall.h"

#include <algorithm>

int DownloadedPercent() {
    return std::clamp(
        platform_call::CallInt(platform_call::AppClass(), platform_methods::kGetDownloadedPercent, 100), 0,
        100);
}
