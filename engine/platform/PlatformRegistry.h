#pragma once
// The platform side's static methods, found by (class name, method name, JNI signature). A call that finds
// no entry does nothing, and a boolean query answers false.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using PlatformValue = std::variant<std::monostate, bool, int, std::string>;
using PlatformArgs = std::vector<PlatformValue>;
using PlatformMethod = std::function<PlatformValue(const PlatformArgs&)>;

// A method's name and JNI signature, as the game's table names it once for its callers and registrants.
struct PlatformMethodName {
    const char* name;
    const char* signature;
};

class PlatformRegistry {
public:
    static void registerMethod(const std::string& className, const std::string& method,
                               const std::string& signature, PlatformMethod fn);
    static void unregisterAll();
    static bool hasMethod(const std::string& className, const std::string& method,
                          const std::string& signature);
    // Returns whether the method was found.
    static bool callStaticVoidMethod(const std::string& className, const std::string& method,
                                     const std::string& signature, const PlatformArgs& args = {});
    // False when the method is missing or does not answer a bool.
    static bool callStaticBooleanMethod(const std::string& className, const std::string& method,
                                        const std::string& signature, const PlatformArgs& args = {});
    // `fallback` when the method is missing or does not answer an int.
    static int callStaticIntMethod(const std::string& className, const std::string& method,
                                   const std::string& signature, int fallback, const PlatformArgs& args = {});
    // `fallback` when the method is missing or does not answer a string.
    static std::string callStaticStringMethod(const std::string& className, const std::string& method,
                                              const std::string& signature, const std::string& fallback,
                                              const PlatformArgs& args = {});

    // The same, by a method's name from the table.
    static void registerMethod(const std::string& className, const PlatformMethodName& m, PlatformMethod fn) {
        registerMethod(className, m.name, m.signature, std::move(fn));
    }
    static bool hasMethod(const std::string& className, const PlatformMethodName& m) {
        return hasMethod(className, m.name, m.signature);
    }
    static bool callStaticVoidMethod(const std::string& className, const PlatformMethodName& m,
                                     const PlatformArgs& args = {}) {
        return callStaticVoidMethod(className, m.name, m.signature, args);
    }
    static bool callStaticBooleanMethod(const std::string& className, const PlatformMethodName& m,
                                        const PlatformArgs& args = {}) {
        return callStaticBooleanMethod(className, m.name, m.signature, args);
    }
    static int callStaticIntMethod(const std::string& className, const PlatformMethodName& m, int fallback,
                                   const PlatformArgs& args = {}) {
        return callStaticIntMethod(className, m.name, m.signature, fallback, args);
    }
    static std::string callStaticStringMethod(const std::string& className, const PlatformMethodName& m,
                                              const std::string& fallback, const PlatformArgs& args = {}) {
        return callStaticStringMethod(className, m.name, m.signature, fallback, args);
    }
};

} // namespace engine
