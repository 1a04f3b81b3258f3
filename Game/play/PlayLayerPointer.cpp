// The pointer of a game, every frame: while the game takes the pointer, the crosshair shows (moved by the
// pad if it leans) and the system arrow is hidden; otherwise the arrow shows for the menus over the game.
#include "Game/app/GameApp.h"
#include "Game/app/GameManager.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"

void PlayLayer::RefreshPointer(float dt) {
    const bool aiming = TakesPointer();
    if (aiming && m_crosshair.Move(dt))
        m_pPlayer->SetDirectionAngle(CalcDirectionAngle(m_crosshair.GetPosition()));
    m_crosshair.Update(dt);
    m_crosshair.Show(aiming, IsWithinAim(m_crosshair.GetPosition()));
    ShowSystemArrow(!aiming);
}

// Only on a change: the platform is asked once, not every frame.
void PlayLayer::ShowSystemArrow(bool show) {
    if (show == !m_arrowHidden) return;
    GameApp* app = GameApp::sharedGameApp();
    if (!app) return;
    m_arrowHidden = !show;
    if (show)
        app->ShowCursor();
    else
        app->HideCursor();
}

// Back from the menus the crosshair and the gun are where the mouse is now, not where it last pressed in
// the game. The layer is not shown yet, so it cannot ask whether it takes the pointer.
void PlayLayer::AimAtPointer() {
    const std::optional<engine::Vec2>& pointer = GameManager::Instance()->GetLastPointer();
    if (!pointer) return;
    m_crosshair.PointAt(*pointer);
    m_pPlayer->SetDirectionAngle(CalcDirectionAngle(*pointer));
}

bool PlayLayer::IsWithinAim(engine::Vec2 p) {
    const float angle = CalcDirectionAngle(p);
    return angle >= Player::kLowestAim && angle <= Player::kHighestAim;
}
