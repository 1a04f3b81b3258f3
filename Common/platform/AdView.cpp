#include "Common/platform/AdView.h"

#include "Common/platform/AdManager.h"
#include "Common/platform/PlatformCall.h"

#include <cstdint>
#include <string>

using namespace platform_call;

AdView* AdView::create(AdSize size, const char* publisherId) {
    return engine::createAutoreleased<AdView>(size, publisherId);
}

AdView::~AdView() {
    CallVoid(AdClass(), platform_methods::kAdDelete);
    // The banner belongs to its parent node; never leave the bridge pointing at a dead view.
    if (gAdView == this) gAdView = nullptr;
}

bool AdView::init(AdSize size, const char* publisherId) {
    if (!engine::Node::init()) return false;
    CallVoid(AdClass(), platform_methods::kAdInit, {int(size), std::string(publisherId ? publisherId : "")});
    return true;
}

void AdView::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    CallVoid(AdClass(), platform_methods::kAdSetAlignment, {int(horizontal), int(vertical)});
    horizontalAlignment = horizontal;
    verticalAlignment = vertical;
}

void AdView::loadAd() {
    CallVoid(AdClass(), platform_methods::kAdLoad);
}

void AdView::useLocation(AdLocation location) {
    CallVoid(AdClass(), platform_methods::kAdUseLocation, {int(location)});
    usedLocation = location;
}

void AdView::setVisible(bool v) {
    CallVoid(AdClass(), platform_methods::kAdSetVisible, {v});
    engine::Node::setVisible(v);
}

void AdView::setParent(engine::Node* p) {
    // The platform side only compares the value; 32 bits of the address serve as a handle.
    const int handle = int(uint32_t(reinterpret_cast<uintptr_t>(p)));
    CallVoid(AdClass(), platform_methods::kAdSetParent, {handle});
    engine::Node::setParent(p);
}
