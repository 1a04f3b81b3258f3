#pragma once
// Every trace event the game writes, in order, for tests that check what the trace shows.
#include "Common/Trace.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace gametest {

class TraceRecorder : public TraceSink {
public:
    TraceRecorder() = default;
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;
    // A fixture's recorder listens from the end of its set-up, so the launch is not in it, to its end.
    ~TraceRecorder() override {
        if (listening) Trace::SetSink(nullptr);
    }
    void Listen() {
        Trace::SetSink(this);
        listening = true;
    }
    struct Event {
        std::string name;
        nlohmann::ordered_json fields;
    };
    void WriteEvent(const char* event, const nlohmann::ordered_json& fields) override {
        events.push_back({event, fields});
    }
    // The fields of every `name` event, in order.
    std::vector<nlohmann::ordered_json> Named(const std::string& name) const {
        std::vector<nlohmann::ordered_json> out;
        for (const Event& e : events)
            if (e.name == name) out.push_back(e.fields);
        return out;
    }
    // The `key` of every `name` event, in order.
    std::vector<std::string> Values(const std::string& name, const char* key) const {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.name == name) out.push_back(e.fields[key]);
        return out;
    }
    std::vector<Event> events;

private:
    bool listening = false;
};

} // namespace gametest
