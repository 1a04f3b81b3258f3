/*
 * Draws a solid polygon in the node's own coordinates, from (0, 0) to its content size. The
 * corners are worked out on each draw, so a later change of size shows without another step; the
 * colour is set only in create.
 */
#pragma once
// A filled rectangle the size of the node: the gallery's cell backgrounds.
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace host {

class SolidRect : public engine::Node {
public:
    static SolidRect* create(const engine::Size& size, const engine::Color4F& color) {
        auto* rect = new SolidRect;
        rect->init();
        rect->setContentSize(size);
        rect->fill = color;
        rect->autorelease();
        return rect;
    }
    void draw(engine::DrawList& list) override {
        const engine::Size& s = getContentSize();
        const engine::Vec2 corners[4] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
        list.addSolidPolygon(corners, 4, fill);
    }

private:
    engine::Color4F fill;
};

} // namespace host
