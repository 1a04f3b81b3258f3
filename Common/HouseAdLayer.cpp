#include "Common/HouseAdLayer.h"

HouseAdLayer* HouseAdLayer::create() {
    return engine::createAutoreleased<HouseAdLayer>();
}
