#pragma once
// The bridge's way into the platform side: static methods by class, name and signature. A missing method
// is a no-op and a missing query answers false (an int or string query, the fallback given).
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

inline bool CallBool(const std::string& className, const char* method, const char* signature,
                     const engine::PlatformArgs& args = {}) {
    return engine::PlatformRegistry::callStaticBooleanMethod(className, method, signature, args);
}

inline int CallInt(const std::string& className, const char* method, const char* signature, int fallback) {
    return engine::PlatformRegistry::callStaticIntMethod(className, method, signature, fallback);
}

inline std::string CallString(const std::string& className, const char* method, const char* signature,
                              const std::string& fallback, const engine::PlatformArgs& args = {}) {
    return engine::PlatformRegistry::callStaticStringMethod(className, method, signature, fallback, args);
}

inline bool Has(const std::string& className, const char* method, const char* signature) {
    return engine::PlatformRegistry::hasMethod(className, method, signature);
}

} // namespace platform_call
