#include "Game/menus/SelectStageMenuLayer.h"

SelectStageMenuLayer* SelectStageMenuLayer::create() {
    return engine::createAutoreleased<SelectStageMenuLayer>();
}

void SelectStageMenuLayer::MenuCallback(engine::Ref*) {}
