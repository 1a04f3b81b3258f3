#pragma once
#include "engine/core/Geometry.h"

namespace engine {

// One finger (or the left mouse button). Locations are frame pixels, y up.
class Touch {
public:
    Touch(int id, Vec2 location) : id(id), location(location), previous(location), start(location) {}
    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    void moveTo(Vec2 p) {
        previous = location;
        location = p;
    }

private:
    int id;
    Vec2 location, previous, start;
};

} // namespace engine
