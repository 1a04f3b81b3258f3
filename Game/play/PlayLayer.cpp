#include "Game/play/PlayLayer.h"

PlayLayer* PlayLayer::create() { return engine::createAutoreleased<PlayLayer>(); }

bool PlayLayer::init() { return GameLayer::init(); }

bool PlayLayer::IsGamePaused() { return !isVisible() || houseAdShowing; }

PlayLayer::~PlayLayer() { DestroyPools(); }
