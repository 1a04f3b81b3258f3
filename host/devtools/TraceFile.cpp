#include "host/devtools/TraceFile.h"

#include <nlohmann/json.hpp>

namespace host {

namespace {
unsigned long currentFrame = 0;
}

static std::function<bool(const char*)>& traceFilter() {
    static std::function<bool(const char*)> keep;
    return keep;
}

void setTraceFilter(std::function<bool(const char* event)> keep) {
    traceFilter() = std::move(keep);
}

void setTraceFrame(unsigned long frame) {
    currentFrame = frame;
}

TraceFile::~TraceFile() {
    if (out.is_open()) Trace::SetSink(nullptr);
}

// A failed write leaves the stream failed for good, so one look at the end tells of every line.
bool TraceFile::close(std::string& error) {
    if (!out.is_open()) return true;
    Trace::SetSink(nullptr);
    out.close();
    if (out.fail()) error = "cannot write the trace " + path + ": some lines did not go out";
    return !out.fail();
}

bool TraceFile::open(const std::string& path, std::string& error) {
    this->path = path;
    out.open(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the trace " + path;
        return false;
    }
    currentFrame = 0;
    Trace::SetSink(this);
    return true;
}

// Flushed line by line, so a run that dies still leaves what led there. Text that is not UTF-8 gets U+FFFD
// rather than an exception.
void TraceFile::WriteEvent(const char* event, const nlohmann::ordered_json& fields) {
    if (traceFilter() && !traceFilter()(event)) return;
    nlohmann::ordered_json line = {{"frame", currentFrame}, {"event", event}};
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

} // namespace host
