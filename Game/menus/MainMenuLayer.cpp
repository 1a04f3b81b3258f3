#include "Game/menus/MainMenuLayer.h"

MainMenuLayer* MainMenuLayer::create() {
    return engine::createAutoreleased<MainMenuLayer>();
}

void MainMenuLayer::MenuCallback(engine::Ref*) {}
