#pragma once
// Every trace event the game writes, in order, for tests that check what the trace shows.
#include "Common/Trace.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace gametest {

class TraceRecorder : public TraceSink {
public:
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
    std::vector<Event> events;
};

} // namespace gametest
