#pragma once
// A wave-30 game's draw list, recorded in this process: the game launched as `gravefield --headless
// --autoplay --start-stage 1 --start-wave 30 --seed 7` launches it, played until the horde is in, and the
// busiest frame of a stretch of play kept. The game stays alive with it, so its textures do.
#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <string>

namespace benchsupport {

class Wave30DrawList {
public:
    // Null (and `error` filled) when the game does not reach wave 30.
    static std::unique_ptr<Wave30DrawList> record(std::string& error);
    ~Wave30DrawList();

    const engine::DrawList& list() const { return recorded; }
    engine::Size frameSize() const { return {1280, 720}; }

    struct Session;

private:
    Wave30DrawList() = default;
    std::unique_ptr<Session> session;
    engine::DrawList recorded;
};

} // namespace benchsupport
