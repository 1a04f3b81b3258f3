#pragma once
// The save a run leaves: the store file read with SQLite itself, and the game opening it again.
#include "GameRun.h"
#include "RunChecks.h"

#include <map>
#include <string>

namespace soak {

// Rows of user_default by key: "type:value".
using StoreRows = std::map<std::string, std::string>;

// The store file of `dataDir` through SQLite: its integrity check says "ok", its one table has the
// columns it should, every row has a known type and a value of it. The rows, empty when there is no file.
StoreRows CheckStoreFile(const fs::path& dataDir, Problems& problems);

// The game opens the store as it is (no notice from the store), takes its progress hash (the launch's
// "init" save, which only a matching hash makes) and reads every guarded value as `rows` has it. The run's
// files go into `files`.
void CheckStoreOpens(const fs::path& dataDir, const fs::path& files, const StoreRows& rows,
                     Problems& problems);

} // namespace soak
