// How the frame sits in the output: the launch frame, the output's size and what of the design area the
// screen shows (the design area itself unless the output has another shape), and the art's scale.
#include "Game/app/GameManager.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "host/devtools/dump/GameSections.h"

namespace {

using nlohmann::json;

json SizeOf(float width, float height) {
    return {{"width", width}, {"height", height}};
}

} // namespace

void host::dump::View(nlohmann::json& root) {
    const engine::Director& director = engine::Director::instance();
    const engine::Letterbox box = director.getLetterbox();
    json view = {{"frame", SizeOf(director.getFrameSize().width, director.getFrameSize().height)},
                 {"output", SizeOf(float(box.outputWidth), float(box.outputHeight))},
                 {"contentScale", engine::FileUtils::instance().getContentScale()}};
    if (GameManager* m = GameManager::InstanceOrNull()) {
        const engine::Rect v = m->GetVisibleScreenRect();
        view["visible"] = {
            {"x", v.origin.x}, {"y", v.origin.y}, {"width", v.size.width}, {"height", v.size.height}};
    }
    root["view"] = view;
}
