#pragma once
// A recording as the bytes of its file, and back. The summary stands uncompressed at the front so that a
// list of games reads a few bytes a file; the rest is delta-coded and, where zlib is built in, compressed.
#include "host/common/replay/Recording.h"

#include <string>

namespace host::replay {

enum class DecodeStatus { OK, DAMAGED, OTHER_FORMAT, OTHER_SIMULATION };

struct Decoded {
    DecodeStatus status = DecodeStatus::DAMAGED;
    std::string error; // what is wrong, for one line of text
};

std::string encode(const Recording& recording);
// The whole recording; anything short of OK leaves `out` unspecified.
Decoded decode(const std::string& bytes, Recording& out);
// The summary and the versions alone (a list of games).
Decoded decodeSummary(const std::string& bytes, Recording& out);

} // namespace host::replay
