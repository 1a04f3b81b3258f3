// The play layer's side of the player: aiming from a touch, the pellets and flash of a shot, the
// touch areas of the player and the HUD buttons.
#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/Bullet.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/objects/Player.h"
#include "Game/play/PlayLayer.h"
#include "engine/scene/Sprite.h"

#include <cmath>

using engine::Vec2;

namespace {

constexpr int kPelletsPerShot = 5;
constexpr int kMaxSpreadDegrees = 5;
constexpr float kAimOriginDropWu = 25;

float SizeScale() {
    return GameManager::Instance()->GetSizeScaleFactor();
}

} // namespace

float PlayLayer::CalcDirectionAngle(Vec2 q) {
    const float s = SizeScale();
    const Vec2 player = m_pPlayer->GetPosition();
    const Vec2 o = Vec2(player.x, player.y - kAimOriginDropWu * Wu()) * s;
    if (q.x < o.x) q.x = o.x; // the gun never aims behind the player
    const Vec2 v = Normalize(q - o);
    if (v.x == 0 && v.y == 0) return 0;
    return RadiansToDegrees(std::atan2(v.y, v.x));
}

void PlayLayer::OnPlayerFire() {
    Player* player = m_pPlayer;
    Vec2 muzzle = RotateAbout(player->muzzleOffset, player->handsPivot, player->handsAngle);
    muzzle = RotateAbout(muzzle, player->bodyPivot, player->bodyAngle);
    muzzle = muzzle + player->bodyOffset + player->GetPosition();

    m_shot.kills = 0;
    m_shot.pelletsLeft = 0;
    for (int i = 0; i < kPelletsPerShot; ++i) {
        const int a = RangeRandom(0, kMaxSpreadDegrees);
        // 1..50: the spread goes down 49 times in 50.
        const int c = RangeRandom(1, 50);
        Bullet* pellet = CreateBullet(muzzle.x, muzzle.y);
        pellet->SetDirection(player->GetShotgunAngle() + float(c > 49 ? a : -a));
        pellet->origin = muzzle;
        ++m_shot.pelletsLeft;
    }
    CreateShotgunFX(muzzle.x, muzzle.y, player->bodyAngle + player->handsAngle);
    m_crosshair.Kick();
}

bool PlayLayer::IsPlayerTouch(Vec2 point) {
    return m_pPlayer && m_pPlayer->GetTouchArea() &&
           GameManager::Instance()->IsPointInSprite(point, m_pPlayer->GetTouchArea(), SCALE_FACTOR_GAME);
}

bool PlayLayer::IsPauseTouch(Vec2 point) {
    return m_hud.pauseButton &&
           GameManager::Instance()->IsPointInSprite(point, m_hud.pauseButton, SCALE_FACTOR_GAME);
}

// Two and a half icons wide, reaching over the count label to the icon's right; bounds inclusive.
bool PlayLayer::IsGrenadeTouch(Vec2 point) {
    if (!m_hud.grenadeIcon) return false;
    const float s = SizeScale();
    const engine::Size size = m_hud.grenadeIcon->getContentSize();
    const Vec2 anchor = m_hud.grenadeIcon->getAnchorPoint();
    const Vec2 p = m_hud.grenadeIcon->getPosition();
    const float a = size.width * m_hud.grenadeIcon->getScaleX() * s * 1.25f;
    const float left = p.x * s - a * anchor.x;
    const float b = size.height * m_hud.grenadeIcon->getScaleY() * s * 1.25f;
    const float bottom = p.y * s - b * anchor.y;
    return point.x >= left && point.x <= left + 2 * a && point.y >= bottom && point.y <= bottom + b;
}

void PlayLayer::OnPlayerDead() {}
