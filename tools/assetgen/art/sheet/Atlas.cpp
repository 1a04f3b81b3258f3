#include "art/sheet/Atlas.h"

#include "art/sheet/MaxRects.h"
#include "art/sheet/Plist.h"
#include "common/Png.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace assetgen::art {

namespace {

// Candidate pages, smallest area first (wider first at equal area), in steps of 128 pixels: a page is
// resident for the whole game, so a sheet that just misses 2048 x 1536 takes 2048 x 1664, not 2048 x 2048.
// At most 2048 a side, so that the page of the art at 2 stays within the 4096 every renderer takes.
std::vector<std::pair<int, int>> pageSizes() {
    std::vector<std::pair<int, int>> out;
    for (int w = 128; w <= kMaxPageSide; w += 128)
        for (int h = 128; h <= w; h += 128)
            if (2 * h >= w) // no flatter than 2:1
                out.emplace_back(w, h);
    std::sort(out.begin(), out.end(), [](auto a, auto b) {
        return a.first * a.second != b.first * b.second ? a.first * a.second < b.first * b.second
                                                        : a.first > b.first;
    });
    return out;
}

bool tryPack(std::vector<Placement>& items, int width, int height) {
    // The gutter goes right of and below every frame; the page edge needs none.
    MaxRects bin(width + kGutter, height + kGutter);
    for (Placement& p : items) {
        PackRect r;
        if (!bin.insert(p.trim.w + kGutter, p.trim.h + kGutter, r)) return false;
        p.x = r.x;
        p.y = r.y;
    }
    return true;
}

} // namespace

Atlas packAtlas(std::string name, const std::vector<Frame>& frames, const std::vector<Frame>* larger) {
    std::vector<Placement> items;
    items.reserve(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        items.push_back({&frames[i], larger ? jointTrim(frames[i], (*larger)[i]) : trimFrame(frames[i])});
    // Big boxes first, names break ties: the same layout on every run.
    std::sort(items.begin(), items.end(), [](const Placement& a, const Placement& b) {
        const int ma = std::max(a.trim.w, a.trim.h), mb = std::max(b.trim.w, b.trim.h);
        if (ma != mb) return ma > mb;
        if (a.trim.w * a.trim.h != b.trim.w * b.trim.h) return a.trim.w * a.trim.h > b.trim.w * b.trim.h;
        return a.frame->name < b.frame->name;
    });
    long area = 0; // no page smaller than the frames' own area can hold them
    for (const Placement& p : items)
        area += long(p.trim.w + kGutter) * long(p.trim.h + kGutter);
    for (auto [w, h] : pageSizes()) {
        if (long(w + kGutter) * long(h + kGutter) < area || !tryPack(items, w, h)) continue;
        std::sort(items.begin(), items.end(),
                  [](const Placement& a, const Placement& b) { return a.frame->name < b.frame->name; });
        return Atlas{std::move(name), w, h, 1, std::move(items)};
    }
    std::fprintf(stderr, "assetgen: the frames of %s do not fit a %d x %d page\n", name.c_str(), kMaxPageSide,
                 kMaxPageSide);
    std::exit(1);
}

Atlas scaleAtlas(const Atlas& one, const std::vector<Frame>& framesAtOne, const std::vector<Frame>& larger) {
    const int s = larger.empty() ? 1 : larger.front().scale;
    Atlas out{one.name, one.width * s, one.height * s, s, {}};
    for (const Placement& p : one.placements) {
        const Frame& f = larger[size_t(p.frame - framesAtOne.data())];
        out.placements.push_back({&f, scaledTrim(p.trim, s), p.x * s, p.y * s});
    }
    return out;
}

cairo_surface_t* renderPage(const Atlas& atlas) {
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlas.width, atlas.height);
    cairo_surface_flush(page);
    const int stride = cairo_image_surface_get_stride(page) / 4;
    auto* dst = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(page));
    for (const Placement& p : atlas.placements) {
        const Frame& f = *p.frame;
        for (int dy = 0; dy < p.trim.h; ++dy) {
            const uint32_t* row = &f.argb[size_t(p.trim.y + dy) * size_t(f.width) + size_t(p.trim.x)];
            std::copy(row, row + p.trim.w, dst + size_t(p.y + dy) * size_t(stride) + size_t(p.x));
        }
    }
    cairo_surface_mark_dirty(page);
    return page;
}

void writeAtlas(const std::filesystem::path& dir, const Atlas& atlas) {
    cairo_surface_t* page = renderPage(atlas);
    writePng(dir / (atlas.name + ".png"), page);
    cairo_surface_destroy(page);
    writePlist(dir / (atlas.name + ".plist"), atlas);
}

} // namespace assetgen::art
