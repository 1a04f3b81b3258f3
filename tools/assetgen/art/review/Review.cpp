/*
 * Reads the listed sheets back from disk and writes three kinds of PNG from them and the textures.
 * The contact sheet shows the frames in a grid under a header per sheet; each readable .pvr file
 * gets a plain copy and, when its name is a known one, a second copy with guide lines; the last
 * picture is the HUD mock-up. The loaded sheets are shared by all these steps and must outlive
 * them, since frames are passed around as pointers and references into them. Guide positions are
 * given y up from the bottom edge and flipped with h - y when drawn.
 */
#include "art/review/Review.h"

#include "art/draw/Canvas.h"
#include "art/draw/Paint.h"
#include "art/draw/Text.h"
#include "art/review/HudPreview.h"
#include "art/review/SheetReader.h"
#include "common/Png.h"
#include "common/Pvr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace assetgen::art {

namespace {

// The order here is the order on the contact sheet, and a frame name found in two sheets resolves
// to the earlier one.
constexpr const char* kSheets[] = {"game_sprites1", "game_sprites2", "game_sprites3", "explosions"};
constexpr int kSheetWidth = 2400, kCellW = 200, kCellH = 200, kLabelH = 18, kHeaderH = 40;

// Squares of 10 pixels, cut off at the right and bottom edges: in a cell's 192 x 174 area the last
// column is 2 wide and the last row 4 high. The two greys let transparent parts of a frame show.
void checker(cairo_t* cr, double x, double y, double w, double h) {
    for (int j = 0; j * 10 < h; ++j)
        for (int i = 0; i * 10 < w; ++i) {
            cairo_rectangle(cr, x + i * 10, y + j * 10, std::min(10.0, w - i * 10),
                            std::min(10.0, h - j * 10));
            setColor(cr, (i + j) % 2 ? hex(0x9a9a9a) : hex(0x7a7a7a));
            cairo_fill(cr);
        }
}

void drawCell(cairo_t* cr, const Sheet& sheet, const SheetFrame& f, double x, double y) {
    checker(cr, x + 4, y + 4, kCellW - 8, kCellH - kLabelH - 8);
    cairo_surface_t* pic = extractFrame(sheet, f);
    // The picture has 188 x 170 pixels to fit in. A 290 x 150 frame is limited by its width to a
    // scale of about 0.65, while a 40 x 40 one stops at the cap of 2.
    const double box = kCellH - kLabelH - 12.0;
    // Small frames shown twice their size so details can be judged; the label gives the real size.
    const double s = std::min({2.0, (kCellW - 12.0) / f.sourceW, box / f.sourceH});
    const double dw = f.sourceW * s, dh = f.sourceH * s;
    const double ox = x + (kCellW - dw) / 2, oy = y + 6 + (box - dh) / 2;
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, pic, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pic);
    // The untrimmed bounds, so centring can be judged.
    cairo_rectangle(cr, ox + 0.5, oy + 0.5, dw - 1, dh - 1);
    cairo_set_line_width(cr, 1);
    setColor(cr, hex(0x40e0ff), 0.8);
    cairo_stroke(cr);
    char label[160];
    std::snprintf(label, sizeof label, "%s%s %dx%d", f.name.c_str(), f.rotated ? " (R)" : "", f.sourceW,
                  f.sourceH);
    drawText(cr, label, fitText(label, 12, kCellW - 6), x + kCellW / 2.0, y + kCellH - kLabelH / 2.0 - 2,
             {palette::white, 0});
}

void writeContact(const std::vector<std::unique_ptr<Sheet>>& sheets, const std::filesystem::path& file) {
    const int cols = kSheetWidth / kCellW;
    // The page height must be known before the canvas is made, so the rows are counted first. Each
    // sheet takes its header plus its rows, rounded up: 25 frames in 12 columns need 3 rows, so 40
    // + 3 * 200 = 640 pixels.
    int height = 0;
    for (const auto& s : sheets)
        height += kHeaderH + int((s->frames.size() + size_t(cols) - 1) / size_t(cols)) * kCellH;
    Canvas c(kSheetWidth, std::max(height, 1));
    cairo_t* cr = c.cr();
    setColor(cr, hex(0x24202a));
    cairo_paint(cr);
    double y = 0;
    for (const auto& s : sheets) {
        char header[160];
        std::snprintf(header, sizeof header, "%s.plist  -  %zu frames, page %dx%d", s->name.c_str(),
                      s->frames.size(), cairo_image_surface_get_width(s->page),
                      cairo_image_surface_get_height(s->page));
        drawText(cr, header, 24, 12, y + kHeaderH / 2.0, {palette::hudYellow, 0}, Align::Left);
        y += kHeaderH;
        for (size_t i = 0; i < s->frames.size(); ++i)
            drawCell(cr, *s, s->frames[i], double(i % size_t(cols)) * kCellW,
                     y + double(i / size_t(cols)) * kCellH);
        // The division is done in whole numbers before the cast, so y moves by the same row count
        // that the height was computed from; the two must change together.
        y += double((s->frames.size() + size_t(cols) - 1) / size_t(cols)) * kCellH;
    }
    writePng(file, c.surface());
}

// Returns the first match in sheet order, or null. The pointer leads into the sheet's own frame
// list.
const SheetFrame* findFrame(const std::vector<std::unique_ptr<Sheet>>& sheets, const std::string& name) {
    for (const auto& s : sheets)
        for (const SheetFrame& f : s->frames)
            if (f.name == name) return &f;
    return nullptr;
}

void guideRect(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_line_width(cr, 2);
    setColor(cr, colour, 0.9);
    cairo_stroke(cr);
}

void guideLine(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour, bool dashed) {
    const double dash[] = {8, 6};
    // A dash count of 0 means a solid line. The dash pattern stays set in the cairo context, so it
    // is cleared again at the end; otherwise a later guideRect, which sets none, would come out
    // dashed.
    cairo_set_dash(cr, dash, dashed ? 2 : 0, 0);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, colour, 0.9);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Stage pictures: feet of layers 0 and 10 and the player's feet for 4:3, 16:9 and 21:9 screens,
// and the right edge each of those screens shows.
void stageGuides(cairo_t* cr, double h) {
    const double widths[] = {1024, 1365.33, 1792};
    const Rgb colours[] = {hex(0x40ff60), hex(0x40e0ff), hex(0xff60ff)};
    for (int i = 0; i < 3; ++i) {
        // Heights and the player's x range grow with the screen's width: the units are 1, about
        // 1.33 and 1.75 pixels, so the upper feet line lies 60, 80 and 105 pixels above the
        // bottom.
        const double wu = widths[i] / 1024;
        for (double feet : {10.0, 60.0})
            guideLine(cr, 0, h - feet * wu, widths[i], h - feet * wu, colours[i], false);
        guideLine(cr, 60 * wu, h - 35 * wu, 180 * wu, h - 35 * wu, hex(0xffffff), false); // the player
        guideLine(cr, widths[i], 0, widths[i], h, colours[i], true);
    }
}

// Stage select: the touch areas and where the unlock labels are written (4:3 band at x 384).
void selectGuides(cairo_t* cr, double h) {
    // The 1024-wide band centred in a 1792-wide picture starts at (1792 - 1024) / 2 = 384.
    const double S = 384;
    // Each row holds left, width, bottom and height, with left measured from the band's edge and
    // bottom from the picture's lower edge. The first one spans x 464 to 604 and 15 to 105 pixels
    // above the bottom.
    const double areas[][4] = {
        {80, 140, 15, 90}, {25, 475, 315, 355}, {530, 460, 400, 340}, {555, 450, 20, 345}};
    for (const auto& a : areas)
        guideRect(cr, S + a[0], h - a[2] - a[3], a[1], a[3], hex(0x40ff60));
    for (double y : {548.0, 508.0, 468.0})
        guideLine(cr, S + 760 - 160, h - y, S + 760 + 160, h - y, hex(0x40e0ff), true);
    for (double y : {193.0, 153.0, 113.0})
        guideLine(cr, S + 785 - 160, h - y, S + 785 + 160, h - y, hex(0x40e0ff), true);
    // Centred 230 above the bottom: the top edge is 75 higher and the box is 150 high.
    guideRect(cr, S, h - 230 - 75, 220, 150, hex(0xff60ff)); // the music button, about
    guideLine(cr, S, 0, S, h, hex(0xffffff), true);
    guideLine(cr, S + 1024, 0, S + 1024, h, hex(0xffffff), true);
}

// Main menu at 4:3: play at the band's right edge 0.66 up, options top right, quit at the left edge.
void mainGuides(cairo_t* cr, double h, const std::vector<std::unique_ptr<Sheet>>& sheets) {
    const double S = 384, E = S + 1024;
    // Takes the centre of the frame, y up, and outlines its untrimmed size there.
    auto box = [&](const char* name, double cx, double cy) {
        if (const SheetFrame* f = findFrame(sheets, name))
            guideRect(cr, cx - f->sourceW / 2.0, h - cy - f->sourceH / 2.0, f->sourceW, f->sourceH,
                      hex(0x40ff60));
    };
    // The frames are looked up here as well as in box because their sizes are needed to work out
    // the centres: half a width in from the band's edge makes the picture touch it. A frame that
    // is missing gets no outline.
    const SheetFrame* play = findFrame(sheets, "ui_main_play.psd");
    const SheetFrame* options = findFrame(sheets, "ui_main_options.psd");
    const SheetFrame* quit = findFrame(sheets, "ui_main_quit.psd");
    if (play) box("ui_main_play.psd", E - play->sourceW / 2.0, 0.66 * 768);
    if (options) box("ui_main_options.psd", E - options->sourceW / 2.0, 768 - options->sourceH / 2.0);
    if (quit) box("ui_main_quit.psd", S + quit->sourceW / 2.0, 0.8 * 768);
    guideLine(cr, S, 0, S, h, hex(0xffffff), true);
    guideLine(cr, E, 0, E, h, hex(0xffffff), true);
}

void writePreviews(const std::filesystem::path& dir, const std::filesystem::path& contactSheet,
                   const std::vector<std::unique_ptr<Sheet>>& sheets) {
    std::vector<std::filesystem::path> pvrs;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".pvr") pvrs.push_back(e.path());
    // Directory order is unspecified, so sorting makes the files come out in the same order on
    // every run.
    std::sort(pvrs.begin(), pvrs.end());
    const std::string stem = contactSheet.stem().string();
    for (const auto& p : pvrs) {
        cairo_surface_t* s = readPvr(p);
        if (!s) continue;
        const std::string name = p.stem().string();
        const auto out = [&](const std::string& suffix) {
            return contactSheet.parent_path() / (stem + "-" + name + suffix + ".png");
        };
        // The plain copy must be written first, because the guides are drawn straight onto the
        // same surface. With a contact sheet named review.png, ui_main.pvr gives
        // review-ui_main.png and then review-ui_main-guides.png.
        writePng(out(""), s);
        const double h = cairo_image_surface_get_height(s);
        cairo_t* cr = cairo_create(s);
        bool guides = true;
        if (name.rfind("playscreen", 0) == 0)
            stageGuides(cr, h);
        else if (name.rfind("ui_selectstage", 0) == 0)
            selectGuides(cr, h);
        else if (name == "ui_main")
            mainGuides(cr, h, sheets);
        else
            guides = false;
        cairo_destroy(cr);
        if (guides) writePng(out("-guides"), s);
        cairo_surface_destroy(s);
    }
}

} // namespace

void writeReview(const std::filesystem::path& graphicsDir, const std::filesystem::path& contactSheet) {
    // A sheet that cannot be read is reported and left out, and the review goes on with the
    // others.
    std::vector<std::unique_ptr<Sheet>> sheets;
    for (const char* name : kSheets) {
        auto s = std::make_unique<Sheet>();
        if (readSheet(graphicsDir / (std::string(name) + ".plist"), *s))
            sheets.push_back(std::move(s));
        else
            std::fprintf(stderr, "assetgen: cannot read the sheet %s\n", name);
    }
    writeContact(sheets, contactSheet);
    writePreviews(graphicsDir, contactSheet, sheets);
    writeHudPreview(graphicsDir, sheets,
                    contactSheet.parent_path() / (contactSheet.stem().string() + "-hud-tutorial.png"));
}

} // namespace assetgen::art
