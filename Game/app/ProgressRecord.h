#pragma once
// The stored values of the progress record from "BestScore" to "HouseAdWaves", in the order they are
// read and written, with the field each one fills and whether the integrity hash guards it. Shared by
// loading, saving, the hash, the reset of the guarded values and the state dump.
#include "Game/app/GameManager.h"

#include <span>

struct ProgressField {
    const char* key;            // user-default key
    const char* field;          // the field's own name
    int GameManager::*intField; // one of the two is set
    bool GameManager::*boolField;
    bool hashed; // an int of the valuable part: in the hash, in that order, and zeroed when it fails
};

std::span<const ProgressField> StoredProgressFields();
