#pragma once
// Every frame of every sprite sheet as a grid of thumbnails, a page at a time, each with its name.
// A click on the right half (or the right arrow) shows the next page, on the left half the previous one.
#include "engine/scene/Layer.h"
#include "host/devtools/gallery/SheetIndex.h"

#include <string>
#include <vector>

namespace host {

class ContactSheet : public engine::Layer {
public:
    // `font` empty: no names shown.
    static ContactSheet* create(std::vector<SheetFrames> sheets, const std::string& font,
                                const std::string& folder);

    void nextPage();
    void previousPage();
    int getPage() const { return page; }
    int pageCount() const { return int(pages.size()); }

    bool touchBegan(engine::Touch*) override { return true; }
    void touchEnded(engine::Touch* touch) override;

private:
    struct Page {
        size_t sheet, first, count;
    };
    struct Grid {
        int columns, rows;
        float cellWidth, cellHeight, header;
    };

    bool initWithSheets(std::vector<SheetFrames> sheets, const std::string& font, const std::string& folder);
    void showPage();
    void addHeader(const std::string& text);
    void addCell(const std::string& frameName, int index);
    void addLabel(const std::string& text, const engine::Vec2& centre, float height, float maxWidth);

    std::vector<SheetFrames> sheets;
    std::vector<Page> pages;
    std::string font, folder;
    Grid grid{};
    int page = 0;
};

} // namespace host
