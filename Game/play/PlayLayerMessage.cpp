// The centre banner: it grows in, shakes on the spot, then fades out while it keeps growing.
#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"
#include "engine/scene/LabelBMFont.h"

#include <cstdio>
#include <cstring>

namespace {

struct Milestone {
    int wave;
    int points;
    const char* text;
};
constexpr Milestone kWaveMilestones[] = {
    {11, 100, "KILLING FRENZY +100"}, {26, 250, "DOMINATING +250"}, {51, 500, "RAMPAGE +500"},
    {76, 750, "UNSTOPPABLE +750"},    {100, 1000, "GODLIKE +1000"},
};

// Up to 4 width units either way; 49 chances in 100 to the plus side.
float ShakeOffset() {
    const bool plus = RangeRandom(1, 100) <= 49;
    const float d = RangeRandom(0.0f, 4 * Wu());
    return plus ? d : -d;
}

} // namespace

void PlayLayer::ShowMessage(const char* text, float value) {
    std::snprintf(m_messageText, sizeof m_messageText, "%s", text);
    GameTrace::OnBanner(m_messageText);
    m_messageValue = value;
    m_messageState = MESSAGE_STATE_GROW;
    m_messageShakeTime = 2;
    m_messageShakeInterval = 0.1f;
    m_messageAlpha = 1;
    m_messageRotation = 0;
    m_messageScale = 0;
    m_pMessageLabel->setVisible(true);
    m_pMessageLabel->setString(m_messageText);
    m_pMessageLabel->setScale(0);
    m_pMessageLabel->setPosition(DesignWidth() / 2, DesignHeight() / 2);
    m_pMessageLabel->setRotation(0);
    m_pMessageLabel->setOpacity(255);
}

void PlayLayer::UpdateMessage(float dt) {
    const engine::Vec2 centre(DesignWidth() / 2, DesignHeight() / 2);
    switch (m_messageState) {
    case MESSAGE_STATE_GROW:
        m_messageScale += 5 * dt;
        if (m_messageScale > 1.5f) {
            m_messageScale = 1.5f;
            m_messageState = MESSAGE_STATE_SHAKE;
            m_messageShakeInterval = 0.1f;
            m_messageShakeTime = 1.5f;
        }
        break;
    case MESSAGE_STATE_SHAKE: {
        m_messageShakeInterval -= dt;
        m_messageShakeTime -= dt;
        engine::Vec2 p = centre;
        // Off centre for single frames; the tilt stays in between.
        if (m_messageShakeInterval <= 0) {
            m_messageRotation = RangeRandom(0.0f, 2.0f);
            if (RangeRandom(1, 100) > 50) m_messageRotation = -m_messageRotation;
            p.x += ShakeOffset();
            p.y += ShakeOffset();
            m_messageShakeInterval = 0.15f;
        }
        if (m_messageShakeTime < 0) {
            m_messageState = MESSAGE_STATE_FADE;
            m_messageRotation = 0;
            p = centre;
        }
        m_pMessageLabel->setPosition(p);
        break;
    }
    case MESSAGE_STATE_FADE:
        m_messageAlpha -= 2 * dt;
        m_messageScale += 7 * dt;
        if (m_messageAlpha <= 0) {
            m_messageState = MESSAGE_STATE_IDLE;
            m_pMessageLabel->setVisible(false);
            if (std::strstr(m_messageText, "WAVE")) {
                for (const Milestone& m : kWaveMilestones) {
                    if (m.wave != m_wave) continue;
                    GameTrace::OnBonus("milestone", m.points);
                    m_score += m.points; // not through IncreaseScore: no high-score banner for it
                    GameTrace::OnScore(m.points, m_score);
                    ShowMessage(m.text, 0.7f);
                }
            }
        }
        break;
    default:
        break;
    }
    if (m_messageState == MESSAGE_STATE_IDLE) return;
    m_pMessageLabel->setScale(m_messageScale);
    m_pMessageLabel->setOpacity(uint8_t(Clamp(m_messageAlpha * 255, 0, 255)));
    m_pMessageLabel->setRotation(m_messageRotation);
}
