#pragma once

// SHA-1 of `text` followed by `salt`, as 40 lowercase hex digits. The result lives in one static buffer that
// the next call overwrites: copy it before hashing again.
const char* HashString(const char* text, const char* salt);
