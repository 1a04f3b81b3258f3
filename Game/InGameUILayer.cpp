/*
 * Adds only a typed factory; the layer's behaviour comes from GameLayer.
 */
#include "Game/InGameUILayer.h"

InGameUILayer* InGameUILayer::create() {
    return engine::createAutoreleased<InGameUILayer>();
}
