#pragma once
// The node that stands for the platform's ad banner: its attachment, visibility and placement are passed
// on to the platform side, which draws the banner itself.
#include "engine/scene/Node.h"

using AdSize = int;
using HorizontalAlignment = int;
using VerticalAlignment = int;
using AdLocation = int;

class AdView : public engine::Node {
public:
    static AdView* create(AdSize size, const char* publisherId);
    ~AdView() override;

    using engine::Node::init;
    virtual bool init(AdSize size, const char* publisherId);
    virtual void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    virtual HorizontalAlignment getHorizontalAlignment() { return horizontalAlignment; }
    virtual VerticalAlignment getVerticalAlignment() { return verticalAlignment; }
    virtual void loadAd();
    virtual void useLocation(AdLocation location);
    virtual AdLocation getUsedLocation() { return usedLocation; }

    void setVisible(bool visible) override;
    void setParent(engine::Node* parent) override;

private:
    HorizontalAlignment horizontalAlignment = -1;
    VerticalAlignment verticalAlignment = 1;
    AdLocation usedLocation = 0;
};
