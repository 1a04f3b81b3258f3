/*
 * Exercises a table of C++ handlers kept under class, method and signature, the signatures written
 * in JNI form. A test registers handlers, calls them through the entry point for the result type
 * it wants, and checks that it gets the handler's value or, on a miss or a value of another type,
 * false or the given fallback. The table is static state, so the fixture empties it after each
 * test. The last test covers the target platform and launch seed overrides, which are static too.
 */
#include "engine/platform/PlatformRegistry.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <ctime>

using engine::PlatformArgs;
using engine::PlatformRegistry;
using engine::PlatformValue;

namespace {

constexpr const char* kApp = "com/kestrune/gravefield/samsung/GraveField";

// A handler may capture a test's locals by reference, as the openURL one does with its call list,
// so none may stay registered for the next test.
class PlatformRegistryTest : public ::testing::Test {
protected:
    void TearDown() override { PlatformRegistry::unregisterAll(); }
};

TEST_F(PlatformRegistryTest, MissingMethodsDoNothingAndAnswerFalse) {
    std::vector<std::string> calls;
    PlatformRegistry::registerMethod(kApp, "openURL", "(Ljava/lang/String;)V", [&](const PlatformArgs& a) {
        calls.push_back(std::get<std::string>(a.at(0)));
        return PlatformValue{};
    });
    PlatformRegistry::registerMethod(kApp, "isTablet", "()Z",
                                     [](const PlatformArgs&) { return PlatformValue{true}; });
    // The value holds an int although the signature ends in Z. The lambda's result type is
    // PlatformValue, so the mismatch can show up no earlier than the call.
    PlatformRegistry::registerMethod(kApp, "notABool", "()Z",
                                     [](const PlatformArgs&) { return PlatformValue{1}; });

    EXPECT_TRUE(
        PlatformRegistry::callStaticVoidMethod(kApp, "openURL", "(Ljava/lang/String;)V", {"https://a"}));
    EXPECT_TRUE(PlatformRegistry::callStaticBooleanMethod(kApp, "isTablet", "()Z"));
    // The key is class, method and signature together.
    const struct {
        const char *cls, *method, *sig;
    } misses[] = {{kApp, "openURL", "()V"},
                  {kApp, "quitApplication", "()V"},
                  {"other/Class", "isTablet", "()Z"},
                  {kApp, "isTablet", "()V"}};
    // Against the handlers above, the first and last rows differ in the signature, the second in
    // the method and the third in the class. A near match must not run anything.
    for (const auto& m : misses) {
        EXPECT_FALSE(PlatformRegistry::hasMethod(m.cls, m.method, m.sig)) << m.method << m.sig;
        EXPECT_FALSE(PlatformRegistry::callStaticVoidMethod(m.cls, m.method, m.sig, {"https://b"}));
        EXPECT_FALSE(PlatformRegistry::callStaticBooleanMethod(m.cls, m.method, m.sig));
    }
    EXPECT_FALSE(PlatformRegistry::callStaticBooleanMethod(kApp, "notABool", "()Z"));
    // A single entry shows that the calls in the loop never reached the openURL handler.
    EXPECT_EQ(calls, std::vector<std::string>{"https://a"});
}

TEST_F(PlatformRegistryTest, IntQueriesAnswerTheFallbackUnlessAnIntComesBack) {
    PlatformRegistry::registerMethod(kApp, "getPercent", "()I",
                                     [](const PlatformArgs&) { return PlatformValue{42}; });
    PlatformRegistry::registerMethod(kApp, "notAnInt", "()I",
                                     [](const PlatformArgs&) { return PlatformValue{true}; });
    EXPECT_EQ(PlatformRegistry::callStaticIntMethod(kApp, "getPercent", "()I", 100), 42);
    // getPercent is registered, but under "()I": asking with "()Z" is a miss, so 100 comes back
    // and not 42.
    EXPECT_EQ(PlatformRegistry::callStaticIntMethod(kApp, "getPercent", "()Z", 100), 100);
    EXPECT_EQ(PlatformRegistry::callStaticIntMethod(kApp, "missing", "()I", 100), 100);
    // A bool is not converted: true does not become 1, the fallback -1 is returned.
    EXPECT_EQ(PlatformRegistry::callStaticIntMethod(kApp, "notAnInt", "()I", -1), -1);
}

// A string query hands its argument over and answers the fallback for a missing method or another type.
TEST_F(PlatformRegistryTest, StringQueriesAnswerTheFallbackUnlessAStringComesBack) {
    const char* kSig = "(Ljava/lang/String;)Ljava/lang/String;";
    PlatformRegistry::registerMethod(kApp, "echo", kSig, [](const PlatformArgs& a) {
        return PlatformValue{"<" + std::get<std::string>(a.at(0)) + ">"};
    });
    PlatformRegistry::registerMethod(kApp, "notAString", kSig,
                                     [](const PlatformArgs&) { return PlatformValue{7}; });
    EXPECT_EQ(PlatformRegistry::callStaticStringMethod(kApp, "echo", kSig, "none", {std::string("x")}),
              "<x>");
    struct Case {
        const char* method;
        const char* sig;
    };
    for (const Case c :
         {Case{"echo", "()Ljava/lang/String;"}, Case{"missing", kSig}, Case{"notAString", kSig}})
        EXPECT_EQ(PlatformRegistry::callStaticStringMethod(kApp, c.method, c.sig, "none", {std::string("x")}),
                  "none")
            << c.method << c.sig;
}

// The handler removes its own entry while it is being called, so the call must not need that entry
// afterwards and still reports that the method was found.
TEST_F(PlatformRegistryTest, AMethodMayClearTheRegistryWhileItRuns) {
    PlatformRegistry::registerMethod(kApp, "quitApplication", "()V", [](const PlatformArgs&) {
        PlatformRegistry::unregisterAll();
        return PlatformValue{};
    });
    EXPECT_TRUE(PlatformRegistry::callStaticVoidMethod(kApp, "quitApplication", "()V"));
    EXPECT_FALSE(PlatformRegistry::hasMethod(kApp, "quitApplication", "()V"));
}

TEST(Application, ReportsLinuxAndTheLaunchSeedUnlessOverridden) {
    EXPECT_EQ(engine::Application::getTargetPlatform(), engine::TargetPlatform::Linux);
    engine::Application::setTargetPlatformOverride(engine::TargetPlatform::Android);
    EXPECT_EQ(engine::Application::getTargetPlatform(), engine::TargetPlatform::Android);
    engine::Application::clearTargetPlatformOverride();
    EXPECT_EQ(engine::Application::getTargetPlatform(), engine::TargetPlatform::Linux);

    // The default seed is the time in seconds; the slack of two allows for the clock ticking on
    // before this read.
    EXPECT_NEAR(double(engine::Application::getLaunchSeed()), double(std::time(nullptr)), 2.0);
    engine::Application::setLaunchSeedOverride(42);
    EXPECT_EQ(engine::Application::getLaunchSeed(), 42);
}

} // namespace
