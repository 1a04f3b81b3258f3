// The small floating texts of points won at a spot ("+10"), drawn above the playfield, and the banner of
// points won: both say the points they are given.
#include "Common/TextMessage.h"
#include "Game/app/GameManager.h"
#include "Game/play/PlayLayer.h"

#include <cstdio>

namespace {
constexpr float kLifeTime = 1.5f, kFadeOutStart = 1.0f;
constexpr int kZ = 86;
constexpr float kRiseSpeed = 55;
} // namespace

void PlayLayer::ShowBonusMessage(const char* text, engine::Vec2 position) {
    if (!m_hud.uiLayer) return;
    TextMessage* message =
        GameManager::Instance()->CreateTextMessage(text, position, kLifeTime, m_hud.uiLayer, kZ);
    if (!message) return;
    message->SetScale(1.1f);
    message->SetColor(0.8f, 1.0f, 0.1f);
    message->SetFadeOutStartTime(kFadeOutStart);
    message->SetMoveParams(kRiseSpeed, engine::Vec2(0, 1));
}

void PlayLayer::ScoreAt(int points, engine::Vec2 position) {
    IncreaseScore(points);
    char text[16];
    std::snprintf(text, sizeof text, "+%d", points);
    ShowBonusMessage(text, position);
}

void PlayLayer::AnnouncePoints(const char* title, int points, float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s +%d", title, points);
    ShowMessage(text, value);
}
