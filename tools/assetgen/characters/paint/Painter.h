#pragma once
// Flat cartoon drawing on a cairo context: dark outline, base fill, one shadow and one highlight tone
// with the light from the upper left of the picture, whatever the current rotation.
#include "characters/paint/Palette.h"
#include "characters/paint/Shapes.h"

#include <cairo.h>
#include <vector>

namespace assetgen::characters {

struct Piece {
    Poly shape;
    Material material;
    double shade = 5; // depth of the shadow band in pixels
};

class Painter {
public:
    explicit Painter(cairo_t* cr) : cr_(cr) {}
    cairo_t* cr() const { return cr_; }

    // Outline and shaded fill of one shape.
    void piece(const Piece& p);
    // Shapes that read as one: their outlines first, then every fill, so no seam shows between them.
    void merged(const std::vector<Piece>& parts);
    void outline(const Poly& shape, double width = palette::outlineWidth);
    void shaded(const Piece& p);
    void flat(const Poly& shape, Rgb colour, double alpha = 1);
    // An open stroke, e.g. a seam, a tear, a strand of hair.
    void stroke(const std::vector<V2>& pts, Rgb colour, double width, double alpha = 1);
    // A soft round glow that fades out at radius r.
    void glow(V2 centre, double r, Rgb colour, double alpha);

    void save() { cairo_save(cr_); }
    void restore() { cairo_restore(cr_); }
    void clip(const Poly& shape);
    // Moves the user origin to `to` and turns it counter-clockwise.
    void place(V2 to, double degrees);

private:
    void path(const Poly& shape);
    void setColour(Rgb c, double alpha = 1) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha); }
    void rimOutside(const Poly& shape, V2 shift, Rgb colour);
    V2 towardsLight(double distance) const;

    cairo_t* cr_;
};

} // namespace assetgen::characters
