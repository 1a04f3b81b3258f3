// Drawing a recorded wave-30 frame (wave30_draw_list.h) to a 1280x720 software target, pixels filled:
//
// BM_RenderWave30: our renderer, as a window frame draws it (clear, the draw list, present).
// BM_RenderWave30Floor: the floor: the vertices and indices our renderer sent, prepared once, in one
// SDL_RenderGeometry call per batch (a batch is one texture and blend mode) and nothing else.
// BM_RenderWave30CopyEx: what most SDL games do: one SDL_RenderCopyEx per sprite, its colour and alpha
// set before it (the solid shapes still go as geometry).
#include "wave30_draw_list.h"

#include "engine/render/OffscreenTarget.h"
#include "engine/resources/Texture2D.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using benchsupport::Wave30DrawList;
using engine::DrawList;
using engine::OffscreenTarget;

struct Fixture {
    std::unique_ptr<Wave30DrawList> scene;
    std::unique_ptr<OffscreenTarget> target;

    // Recorded and drawn once by our renderer (which uploads the pages); false when skipped.
    bool make(benchmark::State& state) {
        std::string error;
        scene = Wave30DrawList::record(error);
        if (scene) target = OffscreenTarget::create(1280, 720, error);
        if (!scene || !target) {
            state.SkipWithError(error.c_str());
            return false;
        }
        draw();
        return true;
    }
    void draw() {
        target->getRenderer().render(scene->list(), scene->frameSize());
        target->getRenderer().present();
    }
    SDL_Renderer* sdl() { return target->getRenderer().sdl(); }
    ~Fixture() { target.reset(); } // the device textures go before the game's textures
};

void counters(benchmark::State& state, const DrawList& list) {
    state.counters["quads"] = double(list.quadCount());
    state.counters["batches"] = double(list.getBatches().size());
}

void BM_RenderWave30(benchmark::State& state) {
    Fixture f;
    if (!f.make(state)) return;
    for (auto _ : state)
        f.draw();
    counters(state, f.scene->list());
    state.counters["geometry_calls"] = double(f.target->getRenderer().getLastCalls().size());
}
BENCHMARK(BM_RenderWave30)->Unit(benchmark::kMillisecond);

SDL_Texture* deviceOf(engine::SdlRenderer& renderer, const engine::Texture2D* texture) {
    // The device copy our renderer made on its first frame; the floor does not count uploading.
    return texture ? renderer.deviceTextureFor(*texture) : nullptr;
}

void BM_RenderWave30Floor(benchmark::State& state) {
    Fixture f;
    if (!f.make(state)) return;
    engine::SdlRenderer& renderer = f.target->getRenderer();
    const std::vector<SDL_Vertex> vertices = renderer.getLastVertices();
    const std::vector<int> indices = renderer.getLastIndices();
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        int first, count;
    };
    std::vector<Call> calls;
    for (const engine::DrawBatch& b : f.scene->list().getBatches())
        calls.push_back({deviceOf(renderer, b.texture),
                         b.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
                         int(b.firstIndex), int(b.indexCount)});
    SDL_Renderer* sdl = f.sdl();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Call& c : calls) {
            if (c.texture)
                SDL_SetTextureBlendMode(c.texture, c.blend);
            else
                SDL_SetRenderDrawBlendMode(sdl, c.blend);
            SDL_RenderGeometry(sdl, c.texture, vertices.data(), int(vertices.size()),
                               indices.data() + c.first, c.count);
        }
        SDL_RenderPresent(sdl);
    }
    counters(state, f.scene->list());
}
BENCHMARK(BM_RenderWave30Floor)->Unit(benchmark::kMillisecond);

// One sprite as a rectangle copy: where its quad lands (size, centre, turn) and which texels it shows.
struct Copy {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color color{};
    SDL_Rect source{};
    SDL_FRect dest{};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    int first = 0, count = 0; // a solid shape's indices instead
};

float distance(const SDL_FPoint& a, const SDL_FPoint& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Corners bottom-left, bottom-right, top-right, top-left, in output pixels. A frame stored turned in its
// page shows its region turned back by a quarter.
Copy copyOf(const SDL_Vertex* q, SDL_Texture* texture, const engine::Texture2D& page) {
    Copy c;
    c.texture = texture;
    c.color = q[0].color;
    const bool turned = q[0].tex_coord.x != q[3].tex_coord.x;
    const float w = distance(q[0].position, q[1].position), h = distance(q[0].position, q[3].position);
    const float cx = (q[0].position.x + q[2].position.x) / 2, cy = (q[0].position.y + q[2].position.y) / 2;
    const float tw = float(page.getPixelsWide()), th = float(page.getPixelsHigh());
    const float u0 = std::fmin(q[0].tex_coord.x, q[2].tex_coord.x),
                u1 = std::fmax(q[0].tex_coord.x, q[2].tex_coord.x);
    const float v0 = std::fmin(q[0].tex_coord.y, q[2].tex_coord.y),
                v1 = std::fmax(q[0].tex_coord.y, q[2].tex_coord.y);
    c.source = {int(std::lround(u0 * tw)), int(std::lround(v0 * th)), int(std::lround((u1 - u0) * tw)),
                int(std::lround((v1 - v0) * th))};
    const float dw = turned ? h : w, dh = turned ? w : h;
    c.dest = {cx - dw / 2, cy - dh / 2, dw, dh};
    c.degrees =
        std::atan2(q[1].position.y - q[0].position.y, q[1].position.x - q[0].position.x) * 180 / M_PI -
        (turned ? 90 : 0);
    if (!turned && q[0].tex_coord.x > q[1].tex_coord.x)
        c.flip = SDL_RendererFlip(c.flip | SDL_FLIP_HORIZONTAL);
    if (!turned && q[0].tex_coord.y < q[3].tex_coord.y) c.flip = SDL_RendererFlip(c.flip | SDL_FLIP_VERTICAL);
    return c;
}

std::vector<Copy> copiesOf(const DrawList& list, engine::SdlRenderer& renderer) {
    const std::vector<SDL_Vertex>& v = renderer.getLastVertices();
    const std::vector<uint32_t>& indices = list.getIndices();
    std::vector<Copy> copies;
    for (const engine::DrawBatch& b : list.getBatches()) {
        const SDL_BlendMode blend =
            b.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (!b.texture) {
            Copy solid;
            solid.blend = blend;
            solid.first = int(b.firstIndex), solid.count = int(b.indexCount);
            copies.push_back(solid);
            continue;
        }
        SDL_Texture* texture = deviceOf(renderer, b.texture);
        for (uint32_t i = b.firstIndex; i + 6 <= b.firstIndex + b.indexCount; i += 6) {
            copies.push_back(copyOf(&v[indices[i]], texture, *b.texture));
            copies.back().blend = blend;
        }
    }
    return copies;
}

void BM_RenderWave30CopyEx(benchmark::State& state) {
    Fixture f;
    if (!f.make(state)) return;
    engine::SdlRenderer& renderer = f.target->getRenderer();
    const std::vector<Copy> copies = copiesOf(f.scene->list(), renderer);
    const std::vector<SDL_Vertex> vertices = renderer.getLastVertices();
    const std::vector<int> indices(f.scene->list().getIndices().begin(), f.scene->list().getIndices().end());
    SDL_Renderer* sdl = f.sdl();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Copy& c : copies) {
            if (!c.texture) {
                SDL_SetRenderDrawBlendMode(sdl, c.blend);
                SDL_RenderGeometry(sdl, nullptr, vertices.data(), int(vertices.size()),
                                   indices.data() + c.first, c.count);
                continue;
            }
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopyExF(sdl, c.texture, &c.source, &c.dest, c.degrees, nullptr, c.flip);
        }
        SDL_RenderPresent(sdl);
    }
    counters(state, f.scene->list());
    state.counters["copies"] = double(copies.size());
}
BENCHMARK(BM_RenderWave30CopyEx)->Unit(benchmark::kMillisecond);

} // namespace
