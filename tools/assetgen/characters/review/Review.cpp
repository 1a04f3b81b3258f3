/*
 * Lays finished frames out on contact sheets and returns those sheets as frames themselves.
 * reviewSheets indexes the input by name, then builds a set of sheets for each zombie kind it
 * finds, one silhouette sheet, and the player sheets if his idle body is there. The index holds
 * pointers into the caller's vector, which therefore has to stay unchanged until the sheets are
 * done. Each builder opens a Sheet, places frames by their centres with blit, and closes it with
 * finish. walkSheet needs all the frames it names, while the other builders that look names up
 * leave out what is absent.
 */
#include "characters/review/Review.h"

#include <algorithm>
#include <cairo.h>
#include <cstdio>
#include <map>
#include <string>

namespace assetgen::characters {

namespace {

using Index = std::map<std::string, const Frame*>;

// Paints a frame with its centre at (cx, cy) in device space, optionally turned about that centre.
void blit(cairo_t* cr, const Frame& f, double cx, double cy) {
    // Cairo uses the frame's own pixels here without copying them, in tightly packed rows of width
    // * 4 bytes. The const_cast only satisfies the signature, as the surface serves as a source
    // and is not drawn on.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(f.argb.data())), CAIRO_FORMAT_ARGB32, f.width,
        f.height, f.width * 4);
    // The offset is in the current user space, so any turn or scale comes from the transformation
    // the caller has set on cr. A frame 200 wide with cx 120 starts at x 20.
    cairo_set_source_surface(cr, s, cx - f.width / 2.0, cy - f.height / 2.0);
    cairo_paint(cr);
    // This drops only the local reference. The context keeps the surface as its source until
    // another source is set, so the frame's pixels have to outlive that.
    cairo_surface_destroy(s);
}

void hline(cairo_t* cr, double x0, double x1, double y, double r, double g, double b) {
    cairo_set_source_rgba(cr, r, g, b, 0.8);
    cairo_set_line_width(cr, 1);
    // The half pixel puts a line of width 1 on the middle of a pixel row; on a whole coordinate it
    // would smear over two rows.
    cairo_move_to(cr, x0, y + 0.5);
    cairo_line_to(cr, x1, y + 0.5);
    cairo_stroke(cr);
}

void label(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

struct Sheet {
    // surface must stay declared before cr, because members are initialised in declaration order
    // and cairo_create needs the finished surface.
    cairo_surface_t* surface;
    cairo_t* cr;
    Sheet(int w, int h)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {
        cairo_set_source_rgb(cr, 0.72, 0.74, 0.78);
        cairo_paint(cr);
    }
    // Call this once, as the last use of the sheet: it releases both handles. The surface goes
    // last because fromSurface still reads from it.
    Frame finish(const std::string& name) {
        cairo_destroy(cr);
        Frame f = Frame::fromSurface(name, surface);
        cairo_surface_destroy(surface);
        return f;
    }
};

// Heights are pixels from the frame centre, and the box spans the same 105 up and down as the
// outer lines. A boxW of 0, as zoomSheet passes, shrinks the box to a vertical line through the
// centre.
void zones(cairo_t* cr, double x0, double x1, double cy, double boxW) {
    hline(cr, x0, x1, cy - 105, 0.8, 0, 0);
    hline(cr, x0, x1, cy - 50, 0.8, 0.5, 0);
    hline(cr, x0, x1, cy + 22, 0, 0.5, 0.8);
    hline(cr, x0, x1, cy + 105, 0.8, 0, 0);
    const double cx = (x0 + x1) / 2;
    cairo_set_source_rgba(cr, 1, 0.2, 0.2, 0.5);
    cairo_rectangle(cr, cx - boxW / 2 + 0.5, cy - 105 + 0.5, boxW, 210);
    cairo_stroke(cr);
}

// The walk cycle assembled (legs under the upper body), hit frames over the first legs frame.
Frame walkSheet(const Index& idx, int kind) {
    char n[64];
    std::snprintf(n, sizeof n, "zombie%d_walk_upper_01.psd", kind);
    // at() throws on an unknown name, so all the walk, hit and eye frames named below must exist
    // for this kind. The first upper frame sets the cell size for the whole sheet.
    const Frame& first = *idx.at(n);
    const int w = first.width, h = first.height, cols = 13;
    Sheet s(w * 7, h * 3);
    // Nineteen cells in rows of seven: 13 walk steps, 4 hit frames, then the first step without
    // and with the eye layer.
    for (int k = 0; k < cols + 6; ++k) {
        const int col = k % 7, row = k / 7;
        const double cx = col * w + w / 2.0, cy = row * h + h / 2.0;
        zones(s.cr, col * w, col * w + w, cy, w * 0.25);
        char legs[64], upper[64];
        const int f = k < cols ? k + 1 : 1;
        std::snprintf(legs, sizeof legs, "zombie%d_walk_lower_%02d.psd", kind, f);
        blit(s.cr, *idx.at(legs), cx, cy);
        if (k < cols) {
            std::snprintf(upper, sizeof upper, "zombie%d_walk_upper_%02d.psd", kind, f);
        } else if (k < cols + 4) {
            // Two frames for each of two hits. For k = 15, k - cols is 2, which gives hit2_01.
            std::snprintf(upper, sizeof upper, "zombie%d_hit%d_%02d.psd", kind, (k - cols) / 2 + 1,
                          (k - cols) % 2 + 1);
        } else {
            std::snprintf(upper, sizeof upper, "zombie%d_walk_upper_01.psd", kind);
        }
        blit(s.cr, *idx.at(upper), cx, cy);
        if (k == cols + 5) {
            // Reusing the buffer means that the label of this last cell shows the eye layer's
            // name.
            std::snprintf(upper, sizeof upper, "zombie%d_walk_upper_01_eye.psd", kind);
            blit(s.cr, *idx.at(upper), cx, cy);
        }
        label(s.cr, col * w + 4, row * h + 12, upper);
    }
    std::snprintf(n, sizeof n, "_review_zombie%d_walk", kind);
    return s.finish(n);
}

// Every frame with a prefix, each in its own cell with its centre marked.
Frame gridSheet(const std::vector<Frame>& frames, const std::string& prefix, const std::string& name) {
    std::vector<const Frame*> list;
    int cw = 0, ch = 0;
    for (const Frame& f : frames)
        if (f.name.rfind(prefix, 0) == 0) {
            list.push_back(&f);
            cw = std::max(cw, f.width), ch = std::max(ch, f.height);
        }
    // Rounds up: 9 frames give (9 + 7) / 8 = 2 rows. The extra 14 pixels in each cell are the
    // strip for its label.
    const int cols = 8, rows = int(list.size() + cols - 1) / cols;
    Sheet s(cols * cw, std::max(rows, 1) * (ch + 14));
    for (size_t i = 0; i < list.size(); ++i) {
        const double x = double(i % cols) * cw, y = double(i / cols) * (ch + 14);
        // Adding the row number shifts the pattern by one on each row. With eight columns, i % 2
        // alone would give stripes: cell 8 sits under cell 0 and gets 8 + 1 = 9, the other shade.
        cairo_set_source_rgb(s.cr, (i + i / cols) % 2 ? 0.70 : 0.76, 0.74, 0.78);
        cairo_rectangle(s.cr, x, y, cw, ch + 14);
        cairo_fill(s.cr);
        blit(s.cr, *list[i], x + cw / 2.0, y + 14 + ch / 2.0);
        cairo_set_source_rgba(s.cr, 1, 0, 0, 0.6);
        cairo_rectangle(s.cr, x + cw / 2.0 - 1, y + 14 + ch / 2.0 - 1, 2, 2);
        cairo_fill(s.cr);
        label(s.cr, x + 3, y + 11, list[i]->name);
    }
    return s.finish(name);
}

// Layered frames, each stack drawn side by side at double size, for judging details.
Frame zoomSheet(const Index& idx, const std::vector<std::vector<std::string>>& stacks,
                const std::string& name) {
    int cw = 0, ch = 0;
    for (const auto& stack : stacks)
        for (const std::string& n : stack)
            if (idx.count(n)) cw = std::max(cw, idx.at(n)->width), ch = std::max(ch, idx.at(n)->height);
    // Up to three stacks to a row, so five stacks take two rows. The list must not be empty, since
    // cols is a divisor.
    const size_t cols = std::min<size_t>(3, stacks.size()), rows = (stacks.size() + cols - 1) / cols;
    Sheet s(int(cols) * cw * 2, int(rows) * ch * 2);
    // The surface is already twice the cell size, so from here on positions are in unscaled frame
    // pixels, and cw and ch can be used as they are.
    cairo_scale(s.cr, 2, 2);
    for (size_t i = 0; i < stacks.size(); ++i) {
        const double cx = (i % cols + 0.5) * cw, cy = (i / cols + 0.5) * ch;
        zones(s.cr, (i % cols) * cw, (i % cols + 1) * cw, cy, 0);
        // Names are listed from bottom layer to top. An absent one is left out and the rest of its
        // stack is still drawn.
        for (const std::string& n : stacks[i])
            if (idx.count(n)) blit(s.cr, *idx.at(n), cx, cy);
    }
    return s.finish(name);
}

// Named frames in rows (one animation a row), each cell as wide as its widest frame.
Frame rowsSheet(const Index& idx, const std::vector<std::vector<std::string>>& rows,
                const std::string& name) {
    // cw is the widest frame over all rows, which keeps the columns aligned; heights are kept row
    // by row so that low animations take less space.
    int cw = 0, width = 0, height = 0;
    std::vector<int> rowH;
    for (const auto& row : rows) {
        int h = 0;
        for (const std::string& n : row)
            if (idx.count(n)) cw = std::max(cw, idx.at(n)->width), h = std::max(h, idx.at(n)->height);
        rowH.push_back(h + 14);
        height += h + 14;
    }
    // This needs a second pass because cw is final only after all rows have been seen. Absent
    // frames count towards the width, since they keep their cell.
    for (const auto& row : rows)
        width = std::max(width, int(row.size()) * cw);
    Sheet s(width, height);
    double y = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const double x = double(c) * cw;
            cairo_set_source_rgb(s.cr, (r + c) % 2 ? 0.70 : 0.77, 0.74, 0.78);
            cairo_rectangle(s.cr, x, y, cw, rowH[r]);
            cairo_fill(s.cr);
            // The background is painted before this test, so an absent frame shows as an empty,
            // unlabelled cell and later frames keep their column.
            if (!idx.count(rows[r][c])) continue;
            const Frame& f = *idx.at(rows[r][c]);
            blit(s.cr, f, x + cw / 2.0, y + 14 + (rowH[r] - 14) / 2.0);
            label(s.cr, x + 3, y + 11, rows[r][c]);
        }
        y += rowH[r];
    }
    return s.finish(name);
}

// Both ends are included, and from > to gives an empty list. numbered("zombie1_falling", 1, 8)
// runs from zombie1_falling_01.psd to zombie1_falling_08.psd.
std::vector<std::string> numbered(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    char buf[80];
    for (int i = from; i <= to; ++i) {
        std::snprintf(buf, sizeof buf, "%s_%02d.psd", stem.c_str(), i);
        out.push_back(buf);
    }
    return out;
}

// Turns the device space about a player-space pivot, as the game turns the body and the hands.
void turnAbout(cairo_t* cr, double cx, double cy, double px, double py, double degrees) {
    // Cairo applies the last call to points first: the pivot moves to the origin, the turn
    // happens, and the pivot moves back. Player space has y up and the device y down, hence cy -
    // py and the negated angle, which make positive degrees turn counter-clockwise on screen. The
    // turn adds to whatever is already set on cr.
    cairo_translate(cr, cx + px, cy - py);
    cairo_rotate(cr, -degrees * 3.14159265358979 / 180);
    cairo_translate(cr, -(cx + px), -(cy - py));
}

// bob is in pixels with up positive, and angle is the full turn of the hands, of which the body
// takes half.
struct PlayerCell {
    std::string legs, body, left, right;
    double bob = 0, angle = 0;
};

// The player put together as the game does it: legs, then far hand, body and near hand turned about
// their pivots; the red cross is where the pellets start.
Frame playerSheet(const Index& idx) {
    std::vector<PlayerCell> cells;
    // One value for each idle frame, lowest at frame 5. The legs are drawn without it, so their
    // own frames must show the matching knee bend.
    const double bob[8] = {0, -1, -2, -3, -4, -3, -2, -1};
    char l[64], b[64], lh[64], rh[64];
    for (int k = 1; k <= 8; ++k) {
        std::snprintf(l, sizeof l, "player_idle_legs_%02d.psd", k);
        std::snprintf(b, sizeof b, "player_idle_body_%02d.psd", k);
        std::snprintf(lh, sizeof lh, "player_idle_lefthand_%02d.psd", k);
        std::snprintf(rh, sizeof rh, "player_idle_righthand_%02d.psd", k);
        cells.push_back({l, b, lh, rh, bob[k - 1], 0});
    }
    for (const auto& [anim, n] :
         std::vector<std::pair<std::string, int>>{{"fire", 5}, {"reload", 4}, {"grenade", 3}})
        for (int k = 1; k <= n; ++k) {
            // The grenade throw has only right-hand frames of its own, so the body and far hand
            // are taken from the first idle frame.
            const bool grenade = anim == "grenade";
            std::snprintf(b, sizeof b, "player_%s_body_%02d.psd", grenade ? "idle" : anim.c_str(),
                          grenade ? 1 : k);
            std::snprintf(lh, sizeof lh, "player_%s_lefthand_%02d.psd", grenade ? "idle" : anim.c_str(),
                          grenade ? 1 : k);
            std::snprintf(rh, sizeof rh, "player_%s_righthand_%02d.psd", anim.c_str(), k);
            cells.push_back({"player_idle_legs_01.psd", b, lh, rh, 0, 0});
        }
    // The first idle cell again, aimed down by 20 degrees and up by 50, to show how the joints
    // hold together when turned.
    for (double a : {-20.0, 50.0}) {
        PlayerCell c = cells[0];
        c.angle = a;
        cells.push_back(c);
    }
    const int cw = 240, chh = 300, cols = 8;
    Sheet s(cols * cw, int((cells.size() + cols - 1) / cols) * chh);
    for (size_t i = 0; i < cells.size(); ++i) {
        const PlayerCell& c = cells[i];
        const double cx = (i % cols) * cw + cw / 2.0, cy = (i / cols) * chh + chh / 2.0;
        hline(s.cr, (i % cols) * cw, (i % cols + 1) * cw, cy + 130, 0.8, 0, 0); // the ground
        // If one of the four layers is absent, the whole cell is left with just its ground line.
        if (!idx.count(c.legs) || !idx.count(c.body) || !idx.count(c.left) || !idx.count(c.right)) continue;
        blit(s.cr, *idx.at(c.legs), cx, cy);
        // Half the turn is made at the hips and half at the shoulder. The second is added to the
        // first, so at 50 degrees the body turns 25 and the hands 50.
        const double half = c.angle / 2;
        cairo_save(s.cr);
        // Coming before the turns, this shift stays vertical on screen and carries both pivots
        // with it.
        cairo_translate(s.cr, 0, -c.bob);
        // These numbers repeat kBodyPivot, and those of the hand turns below kHandsPivot; change
        // them together with PlayerRig.h.
        turnAbout(s.cr, cx, cy, -24, -30, half);
        // The inner save confines the shoulder turn to the far hand, so that the body drawn next
        // has only the hip turn. The near hand then sets the same turn again, and the outer
        // restore clears it.
        cairo_save(s.cr);
        turnAbout(s.cr, cx, cy, -32, 16, half);
        blit(s.cr, *idx.at(c.left), cx, cy);
        cairo_restore(s.cr);
        blit(s.cr, *idx.at(c.body), cx, cy);
        turnAbout(s.cr, cx, cy, -32, 16, half);
        blit(s.cr, *idx.at(c.right), cx, cy);
        cairo_set_source_rgb(s.cr, 1, 0, 0);
        cairo_set_line_width(s.cr, 1);
        // The cross is at kMuzzle, (82, -16) with y up, and is drawn under the near hand's
        // transformation, so it turns with the gun and should meet the barrel's end at any angle.
        cairo_move_to(s.cr, cx + 82 - 4, cy + 16);
        cairo_line_to(s.cr, cx + 82 + 4, cy + 16);
        cairo_move_to(s.cr, cx + 82, cy + 16 - 4);
        cairo_line_to(s.cr, cx + 82, cy + 16 + 4);
        cairo_stroke(s.cr);
        cairo_restore(s.cr);
        label(s.cr, (i % cols) * cw + 3, (i / cols) * chh + 11, c.right);
    }
    return s.finish("_review_player");
}

// The three kinds as black shapes: they must tell apart without any colour.
Frame silhouetteSheet(const Index& idx) {
    const int cw = 300, ch = 256;
    Sheet s(cw * 3, ch);
    for (int kind = 1; kind <= 3; ++kind)
        for (const char* part : {"walk_lower_04", "walk_upper_04"}) {
            char n[64];
            std::snprintf(n, sizeof n, "zombie%d_%s.psd", kind, part);
            if (!idx.count(n)) continue;
            const Frame& f = *idx.at(n);
            cairo_surface_t* src = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(f.argb.data())), CAIRO_FORMAT_ARGB32,
                f.width, f.height, f.width * 4);
            cairo_set_source_rgb(s.cr, 0.1, 0.06, 0.08);
            // Only the frame's alpha is used, as a mask for the flat dark colour. The centres fall
            // at x 150, 450 and 750, and the upper body goes over the legs.
            cairo_mask_surface(s.cr, src, (kind - 0.5) * cw - f.width / 2.0, ch / 2.0 - f.height / 2.0);
            cairo_surface_destroy(src);
        }
    return s.finish("_review_silhouettes");
}

} // namespace

std::vector<Frame> reviewSheets(const std::vector<Frame>& frames) {
    Index idx;
    // If two frames share a name, the later one wins.
    for (const Frame& f : frames)
        idx[f.name] = &f;
    std::vector<Frame> out;
    for (int kind = 1; kind <= 3; ++kind) {
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "zombie%d_", kind);
        // The first upper walk frame stands for the whole kind; without it the kind gets no sheets
        // of its own.
        if (!idx.count(std::string(prefix) + "walk_upper_01.psd")) continue;
        out.push_back(walkSheet(idx, kind));
        const std::string z(prefix);
        out.push_back(zoomSheet(idx,
                                {{z + "walk_lower_01.psd", z + "walk_upper_01.psd"},
                                 {z + "walk_lower_07.psd", z + "walk_upper_07.psd"},
                                 {z + "rising.psd"},
                                 {z + "head.psd"},
                                 {z + "head_eye.psd"}},
                                "_review_" + z + "zoom"));
        out.push_back(zoomSheet(idx,
                                {{z + "death1_08.psd"},
                                 {z + "death2_11.psd"},
                                 {z + "death7_06.psd"},
                                 {z + "throw1_01.psd"},
                                 {z + "throw2_01.psd"},
                                 {z + "throw4_01.psd"}},
                                "_review_" + z + "zoom2"));
        // Frame counts of the seven deaths, in order. They have to follow the animations: a count
        // too high leaves empty cells, and one too low hides the last frames.
        const int deaths[7] = {8, 11, 8, 7, 6, 5, 6};
        std::vector<std::vector<std::string>> deathRows, airRows;
        for (int d = 1; d <= 7; ++d)
            deathRows.push_back(numbered(z + "death" + std::to_string(d), 1, deaths[d - 1]));
        out.push_back(rowsSheet(idx, deathRows, "_review_" + z + "deaths"));
        const int throws[4] = {6, 5, 3, 5};
        for (int t = 1; t <= 4; ++t)
            airRows.push_back(numbered(z + "throw" + std::to_string(t), 1, throws[t - 1]));
        // The last row collects single frames: the head, its eye layer and the rising pose,
        // followed by the six body parts.
        airRows.push_back({z + "head.psd", z + "head_eye.psd", z + "rising.psd"});
        for (int i = 1; i <= 6; ++i)
            airRows.back().push_back(z + "part" + std::to_string(i) + ".psd");
        out.push_back(rowsSheet(idx, airRows, "_review_" + z + "air"));
        out.push_back(rowsSheet(idx, {numbered(z + "falling", 1, 8)}, "_review_" + z + "falling"));
    }
    out.push_back(silhouetteSheet(idx));
    if (idx.count("player_idle_body_01.psd")) {
        out.push_back(playerSheet(idx));
        // Each stack follows the layer order of playerSheet: legs, far hand, body, near hand.
        out.push_back(zoomSheet(idx,
                                {{"player_idle_legs_01.psd", "player_idle_lefthand_01.psd",
                                  "player_idle_body_01.psd", "player_idle_righthand_01.psd"},
                                 {"player_idle_legs_01.psd", "player_reload_lefthand_02.psd",
                                  "player_reload_body_02.psd", "player_reload_righthand_02.psd"},
                                 {"player_part1.psd"}},
                                "_review_player_zoom"));
        // This takes the frames themselves rather than the index, so the cells keep the order of
        // the input instead of being sorted by name.
        out.push_back(gridSheet(frames, "player_", "_review_player_all"));
    }
    return out;
}

} // namespace assetgen::characters
