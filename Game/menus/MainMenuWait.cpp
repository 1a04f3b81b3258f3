// PLAY while the host still fetches what the stage select and a game show (a browser fetches it once the
// menu is up): the main menu stays, says how much has come, and goes on as PLAY does once all of it is here.
#include "Common/platform/Downloads.h"
#include "Game/app/GameManager.h"
#include "Game/menus/MainMenuLayer.h"
#include "engine/scene/LabelBMFont.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr const char* kFont = "font.fnt";
constexpr engine::Color3B kWaitColor{255, 230, 8};
constexpr int kWaitZ = 94;
} // namespace

void MainMenuLayer::BuildWaitLabel() {
    GameManager* manager = GameManager::Instance();
    waitLabel = engine::LabelBMFont::create("LOADING THE STAGES 100%", kFont);
    waitLabel->setColor(kWaitColor);
    waitLabel->setScale(0.7f);
    waitLabel->setPosition(std::trunc(manager->GetDesignScreenWidth()) * 0.5f, 60);
    waitLabel->setVisible(false);
    addChild(waitLabel, kWaitZ);
}

void MainMenuLayer::WaitToPlay() {
    const int percent = DownloadedPercent();
    if (percent >= 100) {
        StopWaiting();
        OpenPlay();
        return;
    }
    char text[40];
    std::snprintf(text, sizeof text, "LOADING THE STAGES %d%%", percent);
    waitLabel->setString(text);
    waitLabel->setVisible(true);
}

void MainMenuLayer::StopWaiting() {
    waitingToPlay = false;
    if (waitLabel) waitLabel->setVisible(false);
}
