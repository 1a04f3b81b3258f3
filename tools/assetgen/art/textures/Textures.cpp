/*
 * Paints each picture on a Canvas and writes it into one directory, as PVR for the stage, menu and
 * banner pictures and as PNG for the small loose images. The stage canvases are painted first and
 * kept until the function returns, because the stage select pictures draw from their surfaces.
 * Each other canvas lives only for its own block or loop pass.
 */
#include "art/textures/Textures.h"

#include "art/draw/Canvas.h"
#include "art/draw/Palette.h"
#include "art/textures/Ads.h"
#include "art/textures/Menus.h"
#include "art/textures/Scenery.h"
#include "art/textures/Stages.h"
#include "common/Png.h"
#include "common/Pvr.h"

#include <array>
#include <memory>
#include <string>

namespace assetgen::art {

void writeTextures(const std::filesystem::path& dir) {
    std::array<std::unique_ptr<Canvas>, 3> stages;
    for (int k = 0; k < 3; ++k) {
        stages[size_t(k)] = std::make_unique<Canvas>(kStageWidth, kStageHeight);
        // drawStage and the file names count stages from 1, the array from 0.
        drawStage(k + 1, stages[size_t(k)]->cr());
        writePvr(dir / ("playscreen" + std::to_string(k + 1) + ".pvr"), stages[size_t(k)]->surface());
    }
    {
        Canvas c(kStageWidth, kStageHeight);
        drawLoading(c.cr());
        writePvr(dir / "loading.pvr", c.surface());
    }
    {
        Canvas c(kStageWidth, kStageHeight);
        drawMainMenu(c.cr());
        writePvr(dir / "ui_main.pvr", c.surface());
    }
    cairo_surface_t* const pictures[3] = {stages[0]->surface(), stages[1]->surface(), stages[2]->surface()};
    for (int k = 1; k <= 3; ++k) {
        Canvas c(kStageWidth, kStageHeight);
        // k is how many stages are open: 1 leaves index 0 open and draws 1 and 2 locked, 3 locks
        // none. Index 0 also serves as the dimmed backdrop.
        drawSelectStage(c.cr(), k, pictures);
        writePvr(dir / ("ui_selectstage" + std::to_string(k) + ".pvr"), c.surface());
    }
    for (int id = 1; id <= kBannerCount; ++id) {
        Canvas c(kBannerWidth, kBannerHeight);
        drawBanner(c.cr(), id);
        writePvr(dir / bannerFileName(id), c.surface());
    }
    {
        Canvas c(64, 64);
        drawCloseButton(c.cr(), 64);
        writePng(dir / "ad_close.png", c.surface());
    }
    {
        Canvas c(220, 66);
        drawStoreBadge(c.cr(), 220, 66);
        writePng(dir / "samsungapps.png", c.surface());
    }
    {
        // Plain white: the game tints it for overlays and stretches it over the screen.
        Canvas c(8, 8);
        setColor(c.cr(), palette::white);
        cairo_paint(c.cr());
        writePng(dir / "empty_texture.png", c.surface());
    }
}

} // namespace assetgen::art
