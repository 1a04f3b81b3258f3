#pragma once
// The stored values of the progress record from "BestScore" to "HouseAdWaves", in the order they are
// read and written, with the field each one fills. Shared by loading, saving and the state dump.
#include "Game/app/GameManager.h"

#include <span>

struct ProgressField {
    const char* key;            // user-default key
    const char* field;          // the field's own name
    int GameManager::*intField; // one of the two is set
    bool GameManager::*boolField;
};

std::span<const ProgressField> StoredProgressFields();
