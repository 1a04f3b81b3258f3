#pragma once
// --trace FILE: the game's events, one JSON object a line, each with the frame it happened in (counted as
// the script counts them) and the event's name before its own keys.
#include "Common/Trace.h"

#include <fstream>
#include <functional>
#include <string>

namespace host {

class TraceFile : public TraceSink {
public:
    ~TraceFile() override;
    // Starts listening; false with `error` set when the file cannot be written.
    bool open(const std::string& path, std::string& error);
    // Stops listening and closes the file; false with `error` set when any line failed to go out.
    bool close(std::string& error);
    void WriteEvent(const char* event, const nlohmann::ordered_json& fields) override;

private:
    std::ofstream out;
    std::string path;
};

// Which events go out (all when empty): a replay's trace leaves out what came before its game and what
// it would have stored.
void setTraceFilter(std::function<bool(const char* event)> keep);

// The frame about to run; events until the next call carry it. Frame 0 before the first.
void setTraceFrame(unsigned long frame);

} // namespace host
