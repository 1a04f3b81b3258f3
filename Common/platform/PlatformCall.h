#pragma once
// The bridge's way into the platform side: static methods by class, name and signature. A missing method
// is a no-op and a missing query answers false (an int query, the fallback given).
#include "engine/platform/PlatformRegistry.h"

#include <string>

namespace platform_call {

// The app class and the ad class, as the build configures them.
std::string AppClass();
std::string AdClass();

inline void CallVoid(const std::string& className, const char* method, const char* signature,
                     const engine::PlatformArgs& args = {}) {
    engine::PlatformRegistry::callStaticVoidMethod(className, method, signature, args);
}

inline bool CallBool(const std::string& className, const char* method, const char* signature) {
    return engine::PlatformRegistry::callStaticBooleanMethod(className, method, signature);
}

inline int CallInt(const std::string& className, const char* method, const char* signature, int fallback) {
    return engine::PlatformRegistry::callStaticIntMethod(className, method, signature, fallback);
}

} // namespace platform_call
