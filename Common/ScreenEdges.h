#pragma once
// What a layer with widgets at the screen's edges needs to follow them: the visible rectangle (design
// units) they were last placed for, laid out at first for the design area.
#include "engine/core/Geometry.h"

#include <optional>

class ScreenEdges {
public:
    // The widgets stand where the design layout puts them.
    void PlacedForDesign();
    // The visible rectangle when it differs from the one the widgets were placed for (taken as placed).
    std::optional<engine::Rect> Moved();

private:
    engine::Rect placedFor;
};
