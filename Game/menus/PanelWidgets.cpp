/*
 * Builds the text labels and text buttons of the menu panels and switches them on and off. Widgets
 * start hidden. A button moves only while the scheduler updates it, so SetButtonShown ties that
 * update to visibility, and ReleaseButton ends both the update and the reference AddButton took.
 */
#include "Game/menus/PanelWidgets.h"

#include "Common/GameManagerBase.h"
#include "Common/TextButton.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/LabelBMFont.h"

namespace panel_widgets {

engine::LabelBMFont* AddLabel(engine::Node* parent, const std::string& text, engine::Vec2 at, float scale,
                              engine::Color3B color, float anchorX) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, "font.fnt");
    label->setColor(color);
    label->setAnchorPoint(engine::Vec2(anchorX, 0.5f));
    label->setPosition(at);
    label->setScale(scale);
    label->setVisible(false);
    parent->addChild(label, kPanelZ);
    return label;
}

TextButton* AddButton(engine::Node* parent, const char* text, engine::Vec2 at, engine::Size box,
                      float scale) {
    TextButton* button = TextButton::create();
    button->retain();
    // A 200 wide box at scale 0.5 is passed as 400, which the scale brings back to 200.
    button->Setup(parent, kPanelZ, TextButton::kNoUpdate, at.x, at.y, box.width / scale, box.height / scale);
    button->SetColor(kButtonColor);
    button->SetScale(scale);
    button->SetText(text);
    button->SetVisible(false);
    return button;
}

void SetButtonShown(TextButton* button, bool shown) {
    button->SetVisible(shown);
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    if (!shown) {
        scheduler.unscheduleUpdate(button);
        // Puts the button back on its stored position and upright, so no jitter or tilt is left
        // over.
        button->SetPosition(button->position);
        button->GetLabel()->setRotation(0);
        return;
    }
    // Showing a shown button again must neither draw new random numbers nor schedule it twice.
    if (scheduler.isScheduled(button)) return;
    button->SetupRandomPosition(0.1f, 0.2f, 1, 1);
    button->SetupRandomRotation(0.1f, 0.2f, 0, 1);
    scheduler.scheduleUpdate(button, button, 0, false);
}

void ReleaseButton(TextButton* button) {
    if (!button) return;
    engine::Director::instance().getScheduler().unscheduleUpdate(button);
    button->release();
}

std::string Number(int value) {
    char text[24];
    GameManagerBase::FormatScoreText(value, text, int(sizeof(text)));
    return text;
}

} // namespace panel_widgets
