#pragma once
// Games saved, left, continued and ended the way a player does it (StageFixture's waves cleared by the frame
// loop, QUIT from the pause menu, a restart of the app, continuing as the main menu does), with the trace
// recorded from the end of the set-up.
#include "StageFixture.h"
#include "TraceRecorder.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace gametest {

class SavesFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        sink.Listen();
    }

    std::vector<nlohmann::ordered_json> Events(const std::string& name) const { return sink.Named(name); }
    // The `key` of each `name` event so far, in order.
    std::vector<std::string> Texts(const std::string& name, const char* key) const {
        return sink.Values(name, key);
    }
    // The reasons of the "save" events so far, in order.
    std::vector<std::string> SaveReasons() const { return Texts("save", "reason"); }

    TraceRecorder sink;
};

} // namespace gametest
