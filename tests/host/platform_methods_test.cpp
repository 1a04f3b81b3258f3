// The platform side's static methods as the game calls them, with the process spawner replaced so that
// nothing is launched.
#include "Common/platform/PlatformMethods.h"
#include "Game/app/PlatformClasses.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformRegistry.h"
#include "host/desktop/Cursor.h"
#include "host/desktop/PlatformMethods.h"

#include <gtest/gtest.h>

using engine::PlatformRegistry;
using host::kAppClassName;

namespace {

// Registers the desktop's methods before each test with an opener that records instead of
// launching. The opener holds a pointer to the fixture, so the methods must be unregistered before
// the fixture goes away. Registry and quit request are reached through static calls and outlast a
// single test, which is why TearDown clears both.
class PlatformMethods : public ::testing::Test {
protected:
    void SetUp() override {
        host::registerPlatformMethods(host::UrlOpener([this](const std::vector<std::string>& argv) {
            // Keeps the whole argument vector, program name included, so a test can compare
            // exactly what would have been run. The true below reports a successful start.
            spawned.push_back(argv);
            return true;
        }));
    }
    void TearDown() override {
        PlatformRegistry::unregisterAll();
        engine::Application::clearQuitRequest();
    }
    // Goes through the registry by class, name and JNI signature, here one string in and nothing
    // out. The expected true says only that the call was served: a refused link gives it too, so
    // whether anything was opened has to be read from spawned.
    void openURL(const std::string& url) {
        EXPECT_TRUE(
            PlatformRegistry::callStaticVoidMethod(kAppClassName, "openURL", "(Ljava/lang/String;)V", {url}));
    }
    // One entry for each start, in call order.
    std::vector<std::vector<std::string>> spawned;
};

} // namespace

TEST_F(PlatformMethods, OpensWebLinksWithAnArgumentVector) {
    // Shell characters stay inside the one argument: no shell ever sees them. Every character a URL may
    // hold unescaped, but the quote, goes through.
    for (const std::string url : {"http://example.com/", "https://example.com/a?b=1&c=$(rm%20-rf%20~);x",
                                  "HTTPS://EXAMPLE.COM", "http://[::1]:8080/a/b.html?q=a%2Fb&r=%c3%a9#top",
                                  "https://user@example.com/~me/a+b,c;d=e!*-_.@:"}) {
        // The opener only appends, so the previous link's entry has to go before the count below
        // can be 1.
        spawned.clear();
        openURL(url);
        ASSERT_EQ(spawned.size(), 1u) << url;
        // The link must arrive unchanged as a single argument: the upper-case one is not lowered,
        // and %20 or %c3%a9 is not decoded.
        EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST_F(PlatformMethods, RefusesEverythingButWebLinks) {
    // Other schemes, a single slash after http:, a missing host, an empty string, something shaped
    // like an option, a bare path and a leading space. None of them may start a program; spawned
    // is looked at in the loop that follows.
    for (const std::string url :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "mailto:a@b", "http:/example.com",
          "http://", "", "-h", "/usr/bin/xterm", " https://example.com"})
        openURL(url);
    // xdg-open is a shell script: nothing that is not a plain URL character reaches it, nor a link without
    // a host.
    for (const std::string& url : std::vector<std::string>{"https://example.com/a b",
                                                           "https://example.com/\n",
                                                           "https://example.com/\tx",
                                                           "https://example.com/\r",
                                                           std::string("https://example.com/\0x", 22),
                                                           "https://exa\x01mple.com",
                                                           "https://example.com/\x7F",
                                                           "https://example.com/\x1B[2J",
                                                           "https://example.com/caf\xC3\xA9",
                                                           "https://example.com/'x'",
                                                           "https://example.com/\"x\"",
                                                           "https://example.com/`id`",
                                                           "https://example.com/<x>",
                                                           "https://example.com/a\\b",
                                                           "https://example.com/{a}|^",
                                                           "https://example.com/100%",
                                                           "https://example.com/%zz",
                                                           "https://example.com/%4",
                                                           "http:///etc/passwd",
                                                           "https:///"}) {
        // The string with a zero byte is built with its length, 20 characters of link plus the
        // zero and the x, because a plain literal would end at the zero and leave an acceptable
        // link. A percent sign needs two hex digits after it, so "100%", "%zz" and "%4" are
        // refused.
        openURL(url);
        // Never cleared in this test, so a start caused by any earlier link would show here as
        // well. PrintToString makes control bytes readable in the message.
        EXPECT_TRUE(spawned.empty()) << ::testing::PrintToString(url);
        // Asks the rule directly too, so the refusal is known to come from the link itself and not
        // just from nothing having been started.
        EXPECT_FALSE(host::isWebUrl(url)) << ::testing::PrintToString(url);
    }
    // A call with no argument, and the next one with a number in place of the string, still count
    // as served but must open nothing.
    EXPECT_TRUE(
        PlatformRegistry::callStaticVoidMethod(kAppClassName, "openURL", "(Ljava/lang/String;)V", {}));
    EXPECT_TRUE(
        PlatformRegistry::callStaticVoidMethod(kAppClassName, "openURL", "(Ljava/lang/String;)V", {7}));
    EXPECT_TRUE(spawned.empty());
}

TEST_F(PlatformMethods, QuitAndTabletQuery) {
    EXPECT_FALSE(engine::Application::isQuitRequested());
    EXPECT_TRUE(PlatformRegistry::callStaticVoidMethod(kAppClassName, "quitApplication", "()V"));
    EXPECT_TRUE(engine::Application::isQuitRequested());
    // Shows first that the method is registered, so the false below is its own answer.
    EXPECT_TRUE(PlatformRegistry::hasMethod(kAppClassName, "isTablet", "()Z"));
    EXPECT_FALSE(PlatformRegistry::callStaticBooleanMethod(kAppClassName, "isTablet", "()Z"));
}

// The system arrow as the game last asked for it, shown at the start as a window's is.
TEST(CursorMethods, RememberWhatTheGameAskedFor) {
    // There is no fixture here, so the test registers what it needs and unregisters it at the end.
    host::registerCursorMethods(false);
    EXPECT_TRUE(PlatformRegistry::callStaticBooleanMethod(kAppClassName, "isCursorVisible", "()Z"));
    EXPECT_TRUE(PlatformRegistry::callStaticVoidMethod(kAppClassName, "setCursorVisible", "(Z)V", {false}));
    EXPECT_FALSE(PlatformRegistry::callStaticBooleanMethod(kAppClassName, "isCursorVisible", "()Z"));
    // The host's own query must agree with what the game set through the registry.
    EXPECT_FALSE(host::isCursorVisible());
    // The arrow is hidden at this point, so a missing argument taken as true would be noticed.
    PlatformRegistry::callStaticVoidMethod(kAppClassName, "setCursorVisible", "(Z)V", {});
    EXPECT_FALSE(host::isCursorVisible()) << "a call without its argument changes nothing";
    PlatformRegistry::callStaticVoidMethod(kAppClassName, "setCursorVisible", "(Z)V", {true});
    EXPECT_TRUE(host::isCursorVisible());
    host::registerCursorMethods(false);
    PlatformRegistry::callStaticVoidMethod(kAppClassName, "setCursorVisible", "(Z)V", {false});
    // Registering again while the arrow is hidden has to bring it back, or one run's setting would
    // leak into the next.
    host::registerCursorMethods(false);
    EXPECT_TRUE(host::isCursorVisible()) << "every run starts shown";
    PlatformRegistry::unregisterAll();
}

// Callers and registrants both take their names from the one table; this checks that the desktop serves
// exactly what the table says it does, so a method a caller needs cannot be left unregistered.
TEST(PlatformMethodTable, TheDesktopServesWhatTheTableSaysAndNothingElseOfIt) {
    // The opener is a stub, as only registration is checked and no link is opened.
    host::registerDesktopMethods(host::UrlOpener([](const std::vector<std::string>&) { return true; }),
                                 false);
    for (const platform_methods::Served& served : platform_methods::kAll) {
        const char* cls = served.adClass ? kAdMobHelperClassName : kAppClassName;
        // Compares both ways: an entry whose hosts include the kDesktop bit must be registered,
        // and one without that bit must not be.
        EXPECT_EQ(PlatformRegistry::hasMethod(cls, *served.method),
                  (served.hosts & platform_methods::kDesktop) != 0)
            << served.method->name << " " << served.method->signature;
    }
    // The checks above are all EXPECT, which do not leave the test, so the registry is emptied
    // even after a failure.
    PlatformRegistry::unregisterAll();
}
