#include "host/web/StoreSync.h"

#include <sqlite3.h>

#include <cstring>

namespace host::web {

namespace {

bool committed = false;

// Runs inside the commit, before it is on the file: the sync waits for the host's next turn.
int onCommit(void*) {
    committed = true;
    return 0; // let it commit
}

int installHook(sqlite3* db, const char**, const sqlite3_api_routines*) {
    const char* file = sqlite3_db_filename(db, "main");
    if (file && *file) sqlite3_commit_hook(db, onCommit, nullptr); // not the in-memory ones
    return SQLITE_OK;
}

} // namespace

void watchStoreCommits() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(installHook));
}

bool takeCommitted() {
    const bool was = committed;
    committed = false;
    return was;
}

} // namespace host::web
