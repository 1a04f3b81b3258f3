// One program per data folder: a second one started on a folder in use refuses with a message and leaves
// the store alone; one on its own folder runs, and the folder is free again once the first has ended. A
// lock file that cannot be locked (a folder, a link, unreadable) stops the program rather than letting it
// play unlocked, and a link is never written through.
#include "Scenario.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>

namespace scenario {
namespace {

// Runs the program headless on `dataDir` and returns its exit code; its standard error in `err`. With
// `user`, the program runs as that user.
int RunOn(const std::filesystem::path& dataDir, const std::filesystem::path& errFile,
          const std::string& frames, const passwd* user = nullptr) {
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 2);
        if (user && (setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) _exit(126);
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

// A plain user's program on a folder of its own whose lock file is in a given state. Root may open any
// file, so a test run by root runs the program as "nobody", on a folder that user owns.
enum class Ends {
    Locked,   // runs on its store file
    InMemory, // nothing can be written: runs with the store in memory, nothing to guard
    Refused,
};

struct LockFileCase {
    const char* name;
    // Makes the lock file in `dir`; `elsewhere` is a file outside the folder a link may point at.
    std::function<void(const std::filesystem::path& dir, const std::filesystem::path& elsewhere)> make;
    Ends ends;
    const char* says = "";  // in the message when it refuses
    bool needsRoot = false; // the lock file is root's
};
void PrintTo(const LockFileCase& c, std::ostream* os) {
    *os << c.name;
}

class LockFileStates : public testing::TestWithParam<LockFileCase> {};

// What the folder holds now becomes `user`'s (links themselves, not their targets).
bool GiveTo(const std::filesystem::path& dir, const passwd& user) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (lchown(entry.path().c_str(), user.pw_uid, user.pw_gid) != 0) return false;
    return true;
}

TEST_P(LockFileStates, RunLockedOrRefuse) {
    const LockFileCase& c = GetParam();
    const bool root = geteuid() == 0;
    if (c.needsRoot && !root) GTEST_SKIP() << "needs a file owned by another user";
    const passwd* nobody = root ? getpwnam("nobody") : nullptr;
    ASSERT_TRUE(!root || nobody) << "no user \"nobody\"";
    Scenario s;
    const std::filesystem::path data = s.Dir() / "data", elsewhere = s.Dir() / "elsewhere",
                                err = s.Dir() / "err.txt", lock = data / "gravefield.lock";
    std::filesystem::create_directories(data);
    std::ofstream(elsewhere) << "keep me\n";
    if (root) {
        std::filesystem::permissions(s.Dir(), std::filesystem::perms::all);
        ASSERT_EQ(chown(data.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    c.make(data, elsewhere);
    ASSERT_TRUE(!root || c.needsRoot || GiveTo(data, *nobody));

    const int code = RunOn(data, err, "5", nobody);
    EXPECT_EQ(Read(elsewhere), "keep me\n") << "nothing is written through a link";
    EXPECT_FALSE(std::filesystem::exists(elsewhere.string() + ".new")) << "nor made at its end";
    if (c.ends != Ends::Refused) {
        EXPECT_EQ(code, 0) << Read(err);
        EXPECT_EQ(std::filesystem::exists(data / "UserDefault.sqlite"), c.ends == Ends::Locked);
        return;
    }
    EXPECT_EQ(code, 1);
    EXPECT_NE(Read(err).find("the lock file " + lock.string() + " " + c.says), std::string::npos)
        << Read(err);
    EXPECT_FALSE(std::filesystem::exists(data / "UserDefault.sqlite")) << "it never opened the store";
}

// A lock file the program may only read (left by a run under another user) still locks: a holder of it
// keeps the program out.
TEST(DataDirLockScenario, ALockFileOnlyReadableStillLocks) {
    if (geteuid() != 0) GTEST_SKIP() << "needs a file owned by another user";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    Scenario s;
    const std::filesystem::path data = s.Dir() / "data", err = s.Dir() / "err.txt";
    std::filesystem::create_directories(data);
    std::filesystem::permissions(s.Dir(), std::filesystem::perms::all);
    ASSERT_EQ(chown(data.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    const int holder = open((data / "gravefield.lock").c_str(), O_RDWR | O_CREAT, 0644); // root's
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(RunOn(data, err, "5", nobody), 1);
    EXPECT_NE(Read(err).find("another gravefield"), std::string::npos) << Read(err);
    close(holder);
}

using std::filesystem::path;
INSTANTIATE_TEST_SUITE_P(
    Lock, LockFileStates,
    testing::Values(
        LockFileCase{"APlainFile",
                     [](const path& d, const path&) { std::ofstream(d / "gravefield.lock") << "1\n"; },
                     Ends::Locked},
        LockFileCase{
            "AFolder",
            [](const path& d, const path&) { std::filesystem::create_directory(d / "gravefield.lock"); },
            Ends::Refused, "is a folder"},
        LockFileCase{
            "ALinkToAFile",
            [](const path& d, const path& e) { std::filesystem::create_symlink(e, d / "gravefield.lock"); },
            Ends::Refused, "is a symbolic link"},
        LockFileCase{"ALinkToNothing",
                     [](const path& d, const path& e) {
                         std::filesystem::create_symlink(e.string() + ".new", d / "gravefield.lock");
                     },
                     Ends::Refused, "is a symbolic link"},
        LockFileCase{"UnreadableToItsUser",
                     [](const path& d, const path&) {
                         std::ofstream(d / "gravefield.lock") << "1\n";
                         std::filesystem::permissions(d / "gravefield.lock", std::filesystem::perms::none);
                     },
                     Ends::Refused, "cannot be opened (Permission denied)"},
        LockFileCase{"AnotherUsersReadableFile",
                     [](const path& d, const path&) {
                         std::ofstream(d / "gravefield.lock") << "1\n";
                         std::filesystem::permissions(
                             d / "gravefield.lock",
                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                 std::filesystem::perms::group_read | std::filesystem::perms::others_read);
                     },
                     Ends::Locked, "", true},
        LockFileCase{"NothingWritableInTheFolder",
                     [](const path& d, const path&) {
                         std::filesystem::permissions(d, std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_exec);
                     },
                     Ends::InMemory}),
    [](const testing::TestParamInfo<LockFileCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace scenario
