#pragma once
// One program per data folder: a second one started on the same folder would be a second writer of the
// same store. The lock is an flock on "gravefield.lock" in the folder, held until the program ends (the
// kernel lets it go even when the program is killed); the file keeps the holder's process id for the message.
// The lock file is never followed through a symbolic link, and one this user may only read (left by a run
// under another user) still takes the lock.
#include <string>

namespace host {

class DataDirLock {
public:
    enum class Result { HELD, BUSY, UNUSABLE, UNAVAILABLE };

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // BUSY: another process holds it. UNUSABLE: the folder could hold a store but its lock file cannot be
    // locked (a folder, a symbolic link, unreadable): playing unlocked could undo another program's saves.
    // Both fill `message` with what happened and what to do. UNAVAILABLE: nothing can be written in the
    // folder (the store stays in memory anyway, so there is nothing to guard).
    Result acquire(const std::string& dir, std::string& message);
    void release();

private:
    int fd = -1;
};

} // namespace host
