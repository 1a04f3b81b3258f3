// A recording's bytes as a file brings them: the summary and the whole recording are decoded with every
// bound checked; one that decodes must come back the same from its own encoding, and its summary must be
// the one the whole decode found.
#include "fuzz/driver/StderrCapture.h"
#include "host/common/replay/ReplayCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    fuzz::Say("replay fuzz: " + what + "\n");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace host::replay;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Recording head;
    const Decoded summary = decodeSummary(bytes, head);
    Recording whole;
    const Decoded full = decode(bytes, whole);
    if (full.status == DecodeStatus::OK && summary.status != DecodeStatus::OK)
        Fail("a recording decodes whole but not its summary");
    if (full.status != DecodeStatus::OK) {
        if (full.error.empty()) Fail("a refusal without a reason");
        return 0;
    }
    if (!(whole.summary == head.summary)) Fail("the summary differs from the whole decode's");
    Recording again;
    if (decode(encode(whole), again).status != DecodeStatus::OK) Fail("its own encoding does not decode");
    if (again.frames != whole.frames || again.store.size() != whole.store.size() ||
        again.checksums != whole.checksums || !(again.summary == whole.summary))
        Fail("its own encoding decodes to another recording");
    return 0;
}
