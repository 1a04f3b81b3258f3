#pragma once
// The dump's "replay" section: whether a recorded game (a replay or the attract mode's demo) was playing
// when the run ended, and whether a person's game was being recorded. Held while the hub runs; the dump is
// written after it, so the section keeps what it saw last.
#include "host/common/replay/ReplayHub.h"

namespace host {

class ReplayDumpSection {
public:
    explicit ReplayDumpSection(const replay::ReplayHub& hub) : hub(hub) {}
    ~ReplayDumpSection();
    ReplayDumpSection(const ReplayDumpSection&) = delete;
    ReplayDumpSection& operator=(const ReplayDumpSection&) = delete;

private:
    const replay::ReplayHub& hub;
};

} // namespace host
