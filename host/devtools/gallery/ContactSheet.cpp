/*
 * Shows sprite frames as a paged grid. Setup measures the frame once, derives the grid from it and
 * cuts the sheets into pages, none of which mixes two sheets. Turning a page changes the index and
 * rebuilds all children from the page's slice of frame names. Grid and pages stay fixed after
 * setup, so a later change of frame size doesn't move the cell layout.
 */
#include "host/devtools/gallery/ContactSheet.h"

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "host/devtools/gallery/SolidRect.h"

#include <algorithm>

namespace host {

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kRows = 5;
constexpr float kPad = 4;
const engine::Color4F kCell{0.16f, 0.16f, 0.19f, 1};

} // namespace

// The returned layer is autoreleased: a caller that keeps the pointer must retain it or add it to
// a parent.
ContactSheet* ContactSheet::create(std::vector<SheetFrames> sheets, const std::string& font,
                                   const std::string& folder) {
    auto* layer = new ContactSheet;
    if (!layer->initWithSheets(std::move(sheets), font, folder)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ContactSheet::initWithSheets(std::vector<SheetFrames> all, const std::string& fontFile,
                                  const std::string& where) {
    if (!Layer::init()) return false;
    sheets = std::move(all);
    font = fontFile;
    folder = where;
    const Size frame = engine::Director::instance().getFrameSize();
    // For a 960 by 640 frame the header is 44.8 high and a cell (640 - 44.8) / 5 = 119.04. That
    // fits 8 columns, widened to 120 each to fill the row, so a page holds 40 frames.
    grid.header = std::max(24.0f, frame.height * 0.07f);
    grid.rows = kRows;
    grid.cellHeight = (frame.height - grid.header) / float(kRows);
    // At least one column, so a very narrow frame can't lead to a division by zero below.
    grid.columns = std::max(1, int(frame.width / grid.cellHeight));
    grid.cellWidth = frame.width / float(grid.columns);
    const size_t perPage = size_t(grid.columns * grid.rows);
    // With 40 to a page, a sheet of 90 frames gives pages of 40, 40 and 10. A sheet without frames
    // gets no page.
    for (size_t s = 0; s < sheets.size(); ++s)
        for (size_t first = 0; first < sheets[s].frames.size(); first += perPage)
            pages.push_back({s, first, std::min(perPage, sheets[s].frames.size() - first)});
    setTouchEnabled(true);
    showPage();
    return true;
}

void ContactSheet::nextPage() {
    if (pages.empty()) return;
    page = (page + 1) % pageCount();
    showPage();
}

void ContactSheet::previousPage() {
    if (pages.empty()) return;
    // Adding the page count first keeps the left side of % from going negative: from page 0 of 3,
    // (0 + 3 - 1) % 3 = 2, the last page.
    page = (page + pageCount() - 1) % pageCount();
    showPage();
}

void ContactSheet::touchEnded(engine::Touch* touch) {
    // A touch exactly on the middle line counts as the right half.
    if (touch->getLocation().x >= engine::Director::instance().getFrameSize().width / 2)
        nextPage();
    else
        previousPage();
}

void ContactSheet::showPage() {
    // Pages are built from scratch, so the old cells must go first or they would stay under the
    // new ones.
    removeAllChildrenWithCleanup(true);
    if (pages.empty()) {
        addHeader("no sprite sheets in " + folder);
        return;
    }
    const Page& p = pages[size_t(page)];
    const SheetFrames& sheet = sheets[p.sheet];
    addHeader(sheet.plist + "   page " + std::to_string(page + 1) + "/" + std::to_string(pageCount()) +
              "   " + std::to_string(sheet.frames.size()) + " frames");
    for (size_t i = 0; i < p.count; ++i)
        addCell(sheet.frames[p.first + i], int(i));
}

void ContactSheet::addHeader(const std::string& text) {
    const Size frame = engine::Director::instance().getFrameSize();
    addLabel(text, Vec2(frame.width / 2, frame.height - grid.header / 2), grid.header * 0.6f,
             frame.width - 8);
}

void ContactSheet::addCell(const std::string& frameName, int index) {
    const Size frame = engine::Director::instance().getFrameSize();
    // Cells fill left to right, then down: with 8 columns, index 9 is column 1, row 1.
    const int column = index % grid.columns, row = index / grid.columns;
    // The cell's bottom left corner. As y points up, row + 1 cell heights are taken off below the
    // header.
    const Vec2 origin(float(column) * grid.cellWidth,
                      frame.height - grid.header - float(row + 1) * grid.cellHeight);
    auto* background = SolidRect::create(Size(grid.cellWidth - kPad, grid.cellHeight - kPad), kCell);
    background->setPosition(origin + Vec2(kPad / 2, kPad / 2));
    addChild(background);

    // The name takes a strip at the bottom of the cell; without a font the picture gets that room
    // too.
    const float labelBand = font.empty() ? 0 : grid.cellHeight * 0.16f;
    const Size box(grid.cellWidth - 3 * kPad, grid.cellHeight - 3 * kPad - labelBand);
    if (engine::SpriteFrame* sf = engine::SpriteFrameCache::instance().findSpriteFrame(frameName)) {
        auto* sprite = engine::Sprite::createWithSpriteFrame(sf);
        const Size s = sprite->getContentSize();
        // The 1.0 keeps small frames at their own size; larger ones shrink to fit, so a 216 wide
        // frame in a 108 wide box is halved. An empty frame skips the division.
        if (s.width > 0 && s.height > 0)
            sprite->setScale(std::min({1.0f, box.width / s.width, box.height / s.height}));
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        sprite->setPosition(origin + Vec2(grid.cellWidth / 2, labelBand + kPad + box.height / 2));
        addChild(sprite);
    }
    if (!font.empty())
        addLabel(frameName, origin + Vec2(grid.cellWidth / 2, kPad + labelBand / 2), labelBand * 0.8f,
                 grid.cellWidth - 2 * kPad);
}

void ContactSheet::addLabel(const std::string& text, const Vec2& centre, float height, float maxWidth) {
    if (font.empty()) return;
    auto* label = engine::LabelBMFont::create(text, font);
    if (!label) return;
    const Size s = label->getContentSize();
    // Scaled to the wanted height first, then reduced if too wide: text 400 by 20 for height 10
    // starts at 0.5, and a maximum width of 100 brings it to 0.25.
    float scale = s.height > 0 ? height / s.height : 1;
    if (s.width * scale > maxWidth && s.width > 0) scale = maxWidth / s.width;
    label->setScale(scale);
    label->setPosition(centre);
    addChild(label);
}

} // namespace host
