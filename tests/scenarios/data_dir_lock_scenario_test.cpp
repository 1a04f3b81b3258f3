// One program per data folder: a second one started on a folder in use refuses with a message and leaves
// the store alone; one on its own folder runs, and the folder is free again once the first has ended.
#include "Scenario.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace scenario {
namespace {

// Runs the program headless on `dataDir` and returns its exit code; its standard error in `err`.
int RunOn(const std::filesystem::path& dataDir, const std::filesystem::path& errFile,
          const std::string& frames) {
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 2);
        execl(GF_GRAVEFIELD, GF_GRAVEFIELD, "--headless", "--frames", frames.c_str(), "--data-dir",
              dataDir.c_str(), "--assets", GF_RESOURCE_DIR, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DataDirLockScenario, ASecondProgramOnTheSameFolderRefuses) {
    Scenario s;
    const std::filesystem::path shared = s.Dir() / "shared", err = s.Dir() / "err.txt";
    std::filesystem::create_directories(shared);
    // The first program holds the folder as a running game does: its lock, taken here by hand with the
    // same flock, stands for it and stays held while the second one starts.
    const int holder = open((shared / "gravefield.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(write(holder, "4242\n", 5), 5);

    EXPECT_EQ(RunOn(shared, err, "5"), 1);
    const std::string message = Read(err);
    EXPECT_NE(message.find("another gravefield (process 4242) is running with the data folder"),
              std::string::npos)
        << message;
    EXPECT_FALSE(std::filesystem::exists(shared / "UserDefault.sqlite")) << "it never opened the store";

    EXPECT_EQ(RunOn(s.Dir() / "own", err, "5"), 0) << Read(err); // its own folder: runs
    close(holder);                                               // the first has ended
    EXPECT_EQ(RunOn(shared, err, "5"), 0) << Read(err);
    EXPECT_TRUE(std::filesystem::exists(shared / "UserDefault.sqlite"));
}

// Two real programs: the second, started while the first runs, refuses.
TEST(DataDirLockScenario, TwoHeadlessRunsOnOneFolder) {
    Scenario s;
    const std::filesystem::path shared = s.Dir() / "shared", err = s.Dir() / "err.txt";
    std::filesystem::create_directories(shared);
    const pid_t first = fork();
    if (first == 0) {
        execl(GF_GRAVEFIELD, GF_GRAVEFIELD, "--headless", "--frames", "100000000", "--data-dir",
              shared.c_str(), "--assets", GF_RESOURCE_DIR, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Wait until the first holds the lock (the file carries its process id once it does).
    const std::string pid = std::to_string(first) + "\n";
    for (int i = 0; i < 2000 && Read(shared / "gravefield.lock") != pid; ++i)
        usleep(10000);
    ASSERT_EQ(Read(shared / "gravefield.lock"), pid);
    EXPECT_EQ(RunOn(shared, err, "5"), 1);
    EXPECT_NE(Read(err).find("(process " + std::to_string(first) + ")"), std::string::npos) << Read(err);
    kill(first, SIGTERM);
    int status = 0;
    waitpid(first, &status, 0);
}

} // namespace
} // namespace scenario
