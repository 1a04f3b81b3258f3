#pragma once
// One program per data folder: a second one started on the same folder would be a second writer of the
// same store. The lock is an flock on "gravefield.lock" in the folder, held until the program ends (the
// kernel lets it go even when the program is killed); the file keeps the holder's process id for the message.
#include <string>

namespace host {

class DataDirLock {
public:
    enum class Result { HELD, BUSY, UNAVAILABLE };

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // BUSY: another process holds it (`message` says which and what to do). UNAVAILABLE: the folder takes
    // no lock file (unwritable: the store stays in memory anyway, so there is nothing to guard).
    Result acquire(const std::string& dir, std::string& message);
    void release();

private:
    int fd = -1;
};

} // namespace host
