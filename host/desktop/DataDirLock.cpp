#include "host/desktop/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// Never through a link (its target would be overwritten), never waiting on a pipe. A file this user may
// not write is opened to read: flock takes either. -1 with errno when neither opens.
int openLockFile(const std::string& path, bool& writable) {
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    writable = true;
    int file = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (file < 0 && (errno == EACCES || errno == EPERM)) {
        writable = false;
        file = open(path.c_str(), O_RDONLY | kFlags);
    }
    if (file < 0) return -1;
    struct stat status = {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        errno = EINVAL; // a device or a pipe: not a file to lock
        return -1;
    }
    return file;
}

// Why the lock file cannot be used, in words for the message.
std::string reasonFor(const std::string& path, int error) {
    struct stat status = {};
    if (lstat(path.c_str(), &status) == 0) {
        if (S_ISLNK(status.st_mode)) return "is a symbolic link";
        if (S_ISDIR(status.st_mode)) return "is a folder";
        if (!S_ISREG(status.st_mode)) return "is not a plain file";
    }
    return std::string("cannot be opened (") + std::strerror(error) + ")";
}

// Whether anything can be written in the folder: without that the store lives in memory.
bool folderWritable(const std::string& dir) {
    return access(dir.c_str(), W_OK) == 0;
}

} // namespace

DataDirLock::~DataDirLock() {
    release();
}

DataDirLock::Result DataDirLock::acquire(const std::string& dir, std::string& message) {
    release();
    const std::string path = dir + "/" + kLockName;
    bool writable = true;
    const int file = openLockFile(path, writable);
    if (file < 0) {
        const int error = errno;
        if (!folderWritable(dir)) return Result::UNAVAILABLE;
        message = "the lock file " + path + " " + reasonFor(path, error) +
                  ", so this program cannot make sure it is the only one using the data folder; remove it "
                  "(a new one is made) or give another --data-dir";
        return Result::UNUSABLE;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        const std::string pid = holderOf(file);
        close(file);
        if (error != EWOULDBLOCK) {
            message = "cannot lock " + path + " (" + std::strerror(error) +
                      "); remove it or give another --data-dir";
            return Result::UNUSABLE;
        }
        message = "another gravefield" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                  " is running with the data folder " + dir +
                  "; close it first, or give this one another --data-dir";
        return Result::BUSY;
    }
    // The id only makes a second program's message kinder; the lock holds without it.
    const std::string pid = std::to_string(getpid()) + "\n";
    const bool written =
        writable && ftruncate(file, 0) == 0 && pwrite(file, pid.data(), pid.size(), 0) == ssize_t(pid.size());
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
