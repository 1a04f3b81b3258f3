// The pointer of a game, every frame: while the game takes the pointer, the crosshair shows (moved by the
// pad if it leans) and the system arrow is hidden; otherwise the arrow shows for the menus over the game.
#include "Game/app/GameApp.h"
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

bool PlayLayer::IsWithinAim(engine::Vec2 p) {
    const float angle = CalcDirectionAngle(p);
    return angle >= Player::kLowestAim && angle <= Player::kHighestAim;
}
