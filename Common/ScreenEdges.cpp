#include "Common/ScreenEdges.h"

#include "Common/GameManagerBase.h"

void ScreenEdges::PlacedForDesign() {
    GameManagerBase* manager = GameManagerBase::Instance();
    placedFor = engine::Rect(0, 0, manager->GetDesignScreenWidth(), manager->GetDesignScreenHeight());
}

// Asked as a layer draws: one kept past the game (a picture of it) draws as it was placed.
std::optional<engine::Rect> ScreenEdges::Moved() {
    GameManagerBase* manager = GameManagerBase::InstanceOrNull();
    if (!manager) return std::nullopt;
    const engine::Rect visible = manager->GetVisibleScreenRect();
    if (visible == placedFor) return std::nullopt;
    placedFor = visible;
    return visible;
}
