/*
 * Guards a data folder with an exclusive flock, held for as long as fd stays open. acquire()
 * writes its process id only once it has the lock; a program that finds the lock taken reads that
 * id for its message.
 */
#include "host/desktop/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace host {

namespace {

constexpr const char* kLockName = "gravefield.lock";

// Empty when nothing can be read, as when the holder has the lock but has not written its id yet.
std::string holderOf(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return "";
    std::string pid(text, size_t(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    return pid;
}

} // namespace

DataDirLock::~DataDirLock() {
    release();
}

DataDirLock::Result DataDirLock::acquire(const std::string& dir, std::string& message) {
    // An flock belongs to the open file, so a lock still held on the same folder would make this
    // object block itself.
    release();
    const std::string path = dir + "/" + kLockName;
    // Opened without truncating, which would wipe a holder's id. O_CLOEXEC keeps a program started
    // from here from inheriting the descriptor and holding the lock on.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return Result::UNAVAILABLE;
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK) {
            close(file);
            return Result::UNAVAILABLE;
        }
        const std::string pid = holderOf(file);
        close(file);
        message = "another gravefield" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                  " is running with the data folder " + dir +
                  "; close it first, or give this one another --data-dir";
        return Result::BUSY;
    }
    // The id only makes a second program's message kinder; the lock holds without it.
    const std::string pid = std::to_string(getpid()) + "\n";
    // Emptied first, or a shorter id would leave old digits behind: "99" written over "12345"
    // would keep a line "45".
    const bool written =
        ftruncate(file, 0) == 0 && pwrite(file, pid.data(), pid.size(), 0) == ssize_t(pid.size());
    (void)written;
    fd = file;
    return Result::HELD;
}

void DataDirLock::release() {
    if (fd < 0) return;
    close(fd); // drops the lock; the file stays for the next run
    fd = -1;
}

} // namespace host
