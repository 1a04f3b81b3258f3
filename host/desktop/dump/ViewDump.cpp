// How the frame sits in the output: the launch frame, the output's size and what of the design area the
// screen shows (the design area itself unless the output has another shape).
#include "Game/app/GameManager.h"
#include "engine/core/Director.h"
#include "host/desktop/DumpSections.h"

namespace {

using nlohmann::json;

json SizeOf(float width, float height) {
    return {{"width", width}, {"height", height}};
}

const host::DumpSectionRegistrar viewSection("view", [](json& root) {
    const engine::Director& director = engine::Director::instance();
    const engine::Letterbox box = director.getLetterbox();
    json view = {{"frame", SizeOf(director.getFrameSize().width, director.getFrameSize().height)},
                 {"output", SizeOf(float(box.outputWidth), float(box.outputHeight))}};
    if (GameManager* m = GameManager::InstanceOrNull()) {
        const engine::Rect v = m->GetVisibleScreenRect();
        view["visible"] = {
            {"x", v.origin.x}, {"y", v.origin.y}, {"width", v.size.width}, {"height", v.size.height}};
    }
    root["view"] = view;
});

} // namespace
