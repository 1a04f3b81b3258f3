#pragma once
// The bridge's way into the platform side: static methods by class and their name in the table
// (PlatformMethods.h). A missing method
// is a no-op and a missing query answers false (an int or string query, the fallback given).
#include "Common/platform/PlatformMethods.h"
#include "engine/platform/PlatformRegistry.h"

#include <string>

namespace platform_call {

// The app class and the ad class, as the build configures them.
std::string AppClass();
std::string AdClass();

using engine::PlatformMethodName;

inline void CallVoid(const std::string& className, const PlatformMethodName& method,
                     const engine::PlatformArgs& args = {}) {
    engine::PlatformRegistry::callStaticVoidMethod(className, method, args);
}

inline bool CallBool(const std::string& className, const PlatformMethodName& method,
                     const engine::PlatformArgs& args = {}) {
    return engine::PlatformRegistry::callStaticBooleanMethod(className, method, args);
}

inline int CallInt(const std::string& className, const PlatformMethodName& method, int fallback) {
    return engine::PlatformRegistry::callStaticIntMethod(className, method, fallback);
}

inline std::string CallString(const std::string& className, const PlatformMethodName& method,
                              const std::string& fallback, const engine::PlatformArgs& args = {}) {
    return engine::PlatformRegistry::callStaticStringMethod(className, method, fallback, args);
}

inline bool Has(const std::string& className, const PlatformMethodName& method) {
    return engine::PlatformRegistry::hasMethod(className, method);
}

} // namespace platform_call
