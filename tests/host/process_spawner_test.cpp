// The program that opens a link is started as the desktop starts programs: the game ignores SIGPIPE for
// itself, but a link handler that inherited that would write on into closed pipes.
#include "host/desktop/UrlOpener.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(ProcessSpawner, TheProgramStartedGetsTheUsualSigpipe) {
    const testsupport::TempFolder folder("gf-spawn");
    const std::filesystem::path out = folder.path() / "ignored", done = folder.path() / "done";
    struct sigaction ignore = {}, before = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    const bool started = host::processSpawner()(
        {"/bin/sh", "-c",
         "grep SigIgn /proc/self/status > '" + out.string() + "'; : > '" + done.string() + "'"});
    sigaction(SIGPIPE, &before, nullptr);
    ASSERT_TRUE(started);
    for (int i = 0; i < 1000 && !std::filesystem::exists(done); ++i)
        usleep(10000);
    std::string label, mask;
    std::ifstream(out) >> label >> mask;
    ASSERT_EQ(label, "SigIgn:");
    EXPECT_EQ(std::stoull(mask, nullptr, 16) & (1ull << (SIGPIPE - 1)), 0u) << "SigIgn " << mask;
}

} // namespace
