#pragma once
// A full-screen picture. Besides its own quad it fills the rest of what the output shows around the frame
// (Director::getVisibleRect) from its picture: copies mirrored at every edge, so the seams meet, or its edge
// rows and columns stretched out, for edges that must not show a mirrored motif. With an output of the
// frame's shape it draws exactly what a plain sprite draws.
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {

class BackdropSprite : public Sprite {
public:
    enum class Fill { Mirror, Stretch };

    static BackdropSprite* create(); // no picture yet
    static BackdropSprite* create(const std::string& imageFile);

    void setFill(Fill horizontal, Fill vertical);
    Fill getFillX() const { return fillX; }
    Fill getFillY() const { return fillY; }

    void draw(DrawList& list) override;

private:
    struct Span {
        float from, to;   // node space along one axis
        float tFrom, tTo; // texture coordinate at each end
        bool own;         // the picture's own span
    };
    static int spans(Fill fill, float lo, float hi, float tLo, float tHi, float texels, float min, float max,
                     Span* out);

    Fill fillX = Fill::Mirror, fillY = Fill::Mirror;
};

} // namespace engine
