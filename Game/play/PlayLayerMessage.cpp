// The centre banner: it grows in, shakes on the spot, then fades out while it keeps growing.
#include "Common/Geometry.h"
#include "Game/app/GameManager.h"
#include "Game/objects/ObjectSupport.h"
#include "Game/play/PlayLayer.h"
#include "Game/trace/GameTrace.h"
#include "engine/scene/LabelBMFont.h"

#include <cstdio>

namespace {

// ShowMessage fills the one m_banner record and resets the label, then UpdateMessage steps the
// record by the frame time through grow, shake and fade to idle and copies it to the label. Since
// there is one record, a new message replaces whatever is showing. When a wave banner has faded,
// its wave is looked up in kWaveMilestones; a match pays points and starts a second banner from
// within the update.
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

// The middle of the screen, for all three phases: the design area's centre unless the screen has another
// shape.
engine::Vec2 BannerCentre() {
    const engine::Rect visible = VisibleRect();
    return engine::Vec2(visible.getMidX(), visible.getMidY());
}

} // namespace

void PlayLayer::ShowMessage(const char* text, float value, EBannerKind kind) {
    // The text is copied, cut to fit the buffer, so callers may pass a local array.
    std::snprintf(m_banner.text, sizeof m_banner.text, "%s", text);
    GameTrace::OnBanner(m_banner.text);
    m_banner.value = value;
    m_banner.kind = kind;
    m_banner.state = MESSAGE_STATE_GROW;
    m_banner.shakeTime = 2;
    m_banner.shakeInterval = 0.1f;
    m_banner.alpha = 1;
    m_banner.rotation = 0;
    m_banner.scale = 0;
    m_hud.messageLabel->setVisible(true);
    m_hud.messageLabel->setString(m_banner.text);
    m_hud.messageLabel->setScale(0);
    m_hud.messageLabel->setPosition(BannerCentre());
    m_hud.messageLabel->setRotation(0);
    m_hud.messageLabel->setOpacity(255);
}

void PlayLayer::UpdateMessage(float dt) {
    const engine::Vec2 centre = BannerCentre();
    switch (m_banner.state) {
    case MESSAGE_STATE_GROW:
        m_banner.scale += 5 * dt;
        // From 0 at 5 a second the banner takes about 0.3 seconds to reach 1.5; the overshoot of a
        // long frame is cut off here.
        if (m_banner.scale > 1.5f) {
            m_banner.scale = 1.5f;
            m_banner.state = MESSAGE_STATE_SHAKE;
            m_banner.shakeInterval = 0.1f;
            m_banner.shakeTime = 1.5f;
        }
        break;
    case MESSAGE_STATE_SHAKE: {
        m_banner.shakeInterval -= dt;
        m_banner.shakeTime -= dt;
        engine::Vec2 p = centre;
        // Off centre for single frames; the tilt stays in between.
        if (m_banner.shakeInterval <= 0) {
            m_banner.rotation = RangeRandom(0.0f, 2.0f);
            if (RangeRandom(1, 100) > 50) m_banner.rotation = -m_banner.rotation;
            p.x += ShakeOffset();
            p.y += ShakeOffset();
            // Set, not added to, so a long frame is not made up for by extra jolts.
            m_banner.shakeInterval = 0.15f;
        }
        // Comes after the jolt so that it wins when both fall in one frame: the fade starts
        // centred and upright.
        if (m_banner.shakeTime < 0) {
            m_banner.state = MESSAGE_STATE_FADE;
            m_banner.rotation = 0;
            p = centre;
        }
        m_hud.messageLabel->setPosition(p);
        break;
    }
    case MESSAGE_STATE_FADE:
        // Alpha lasts half a second from 1, in which the scale goes from 1.5 to about 5.
        m_banner.alpha -= 2 * dt;
        m_banner.scale += 7 * dt;
        if (m_banner.alpha <= 0) {
            // Must come before the milestone's ShowMessage, which sets the state back to grow; set
            // afterwards, it would end the new banner at once.
            m_banner.state = MESSAGE_STATE_IDLE;
            m_hud.messageLabel->setVisible(false);
            if (m_banner.kind == BANNER_WAVE) {
                for (const Milestone& m : kWaveMilestones) {
                    // The wave is read when the fade ends, and the table holds each wave once, so
                    // at most one entry pays: wave 26 adds 250.
                    if (m.wave != m_counters.wave) continue;
                    GameTrace::OnBonus("milestone", m.points);
                    m_counters.score += m.points; // not through IncreaseScore: no high-score banner for it
                    GameTrace::OnScore(m.points, m_counters.score);
                    ShowMessage(m.text, 0.7f);
                }
            }
        }
        break;
    default:
        break;
    }
    // A milestone banner started above is not idle, so it goes on to the label with its fresh
    // values.
    if (m_banner.state == MESSAGE_STATE_IDLE) return;
    m_hud.messageLabel->setScale(m_banner.scale);
    m_hud.messageLabel->setOpacity(uint8_t(Clamp(m_banner.alpha * 255, 0, 255)));
    m_hud.messageLabel->setRotation(m_banner.rotation);
}
