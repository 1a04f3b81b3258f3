/*
 * Keeps one process-wide map from a class name, method name and signature to a callable, and runs
 * the callable on request. Each query and call goes through `find`, which copies the callable out
 * of the map before anything runs. The typed calls differ only in how they read the variant that
 * comes back.
 */
#include "engine/platform/PlatformRegistry.h"

#include <map>
#include <tuple>

namespace engine {

namespace {
using Key = std::tuple<std::string, std::string, std::string>;

std::map<Key, PlatformMethod>& methods() {
    // Built on first use, so code that registers during static initialisation in another source
    // file still finds a constructed map.
    static std::map<Key, PlatformMethod> registry;
    return registry;
}

// A copy, so that a method may change the registry while it runs.
bool find(const std::string& cls, const std::string& method, const std::string& sig, PlatformMethod& out) {
    auto it = methods().find(Key(cls, method, sig));
    // An entry holding an empty function counts as missing, since calling it would throw
    // `std::bad_function_call`.
    if (it == methods().end() || !it->second) return false;
    out = it->second;
    return true;
}
} // namespace

void PlatformRegistry::registerMethod(const std::string& className, const std::string& method,
                                      const std::string& signature, PlatformMethod fn) {
    // Registering the same three strings again replaces the earlier callable; a different
    // signature makes a separate entry.
    methods()[Key(className, method, signature)] = std::move(fn);
}

void PlatformRegistry::unregisterAll() {
    methods().clear();
}

bool PlatformRegistry::hasMethod(const std::string& className, const std::string& method,
                                 const std::string& signature) {
    PlatformMethod fn;
    return find(className, method, signature, fn);
}

bool PlatformRegistry::callStaticVoidMethod(const std::string& className, const std::string& method,
                                            const std::string& signature, const PlatformArgs& args) {
    PlatformMethod fn;
    if (!find(className, method, signature, fn)) return false;
    // The returned value is dropped, so true means only that the method ran.
    fn(args);
    return true;
}

bool PlatformRegistry::callStaticBooleanMethod(const std::string& className, const std::string& method,
                                               const std::string& signature, const PlatformArgs& args) {
    PlatformMethod fn;
    if (!find(className, method, signature, fn)) return false;
    const PlatformValue result = fn(args);
    // The type must match exactly, with no conversion: a method answering int 1 gives false here.
    const bool* answer = std::get_if<bool>(&result);
    return answer && *answer;
}

int PlatformRegistry::callStaticIntMethod(const std::string& className, const std::string& method,
                                          const std::string& signature, int fallback,
                                          const PlatformArgs& args) {
    PlatformMethod fn;
    if (!find(className, method, signature, fn)) return fallback;
    const PlatformValue result = fn(args);
    const int* answer = std::get_if<int>(&result);
    // A stored 0 is still an answer and is returned; a bool true is not an int and gives
    // `fallback`.
    return answer ? *answer : fallback;
}

std::string PlatformRegistry::callStaticStringMethod(const std::string& className, const std::string& method,
                                                     const std::string& signature,
                                                     const std::string& fallback, const PlatformArgs& args) {
    PlatformMethod fn;
    if (!find(className, method, signature, fn)) return fallback;
    const PlatformValue result = fn(args);
    const std::string* answer = std::get_if<std::string>(&result);
    return answer ? *answer : fallback;
}

} // namespace engine
