#include "engine/render/SdlRenderer.h"

#include "engine/resources/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

SDL_BlendMode sdlBlend(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

float clamp01(float f) {
    return f >= 0 ? std::min(f, 1.0f) : 0.0f;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer(renderer), textures(renderer), software(renderer && isSoftware()) {}

SdlRenderer::~SdlRenderer() {
    // The device textures belong to the renderer: free them while it still exists.
    textures.releaseAll();
    if (renderer) SDL_DestroyRenderer(renderer);
}

bool SdlRenderer::isSoftware() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlRenderer::outputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) width = height = 0;
}

void SdlRenderer::render(const DrawList& list, const Size& frameSize, Vec2 alignment) {
    int w = 0, h = 0;
    outputSize(w, h);
    letterbox = Letterbox::fit(frameSize, w, h, alignment);
    calls.clear();

    // The whole output is the viewport: backgrounds reach past the frame's edges.
    SDL_RenderSetViewport(renderer, nullptr);
    guard.setViewport(w, h);
    convertVertices(list);
    convertIndices(list);
    if (!software || !coversOutput(list, w, h)) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    for (const DrawBatch& batch : list.getBatches())
        drawBatch(batch);
}

// Frame pixels (y up) to output pixels (y down); texture coordinates clamped because SDL refuses any
// outside 0..1 (and one that is not a number is taken as 0).
void SdlRenderer::convertVertices(const DrawList& list) {
    const std::vector<DrawVertex>& source = list.getVertices();
    vertices.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        const DrawVertex& in = source[i];
        SDL_Vertex& out = vertices[i];
        const Vec2 p = letterbox.toOutput(in.position);
        out.position = {p.x, p.y};
        out.color = {in.color.r, in.color.g, in.color.b, in.color.a};
        out.tex_coord = {clamp01(in.u), clamp01(in.v)};
    }
}

namespace {

// The picture runs along the quad's edges (not turned by a rotated frame): u is the same down each side,
// v the same along the top and the bottom.
bool upright(const DrawVertex* q) {
    return q[0].u == q[3].u && q[1].u == q[2].u && q[0].v == q[1].v && q[2].v == q[3].v;
}

constexpr int kMaxStretched = 8192; // a stretched copy's side (a 4K output's backdrop is 5040 wide)

// A quad whose corners (bottom-left, bottom-right, top-right, top-left) make an axis-aligned rectangle.
bool axisAligned(const SDL_Vertex* q) {
    return q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
           q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x;
}

// An axis-aligned quad showing its picture upright or mirrored.
bool upright(const SDL_Vertex* q) {
    return axisAligned(q) && q[0].tex_coord.x == q[3].tex_coord.x && q[1].tex_coord.x == q[2].tex_coord.x &&
           q[0].tex_coord.y == q[1].tex_coord.y && q[2].tex_coord.y == q[3].tex_coord.y;
}

} // namespace

// A quad comes as triangles (0 1 2)(0 2 3). SDL's software renderer draws a quad split as (0 1 3)(1 2 3)
// with one rectangle copy instead of two rasterised triangles when it is axis-aligned, about ten times
// faster and exact. Both splits cover the same convex quad. SDL's copy cannot turn the picture, so quads
// of rotated frames keep the first split.
void SdlRenderer::convertIndices(const DrawList& list) {
    const std::vector<uint32_t>& source = list.getIndices();
    const DrawVertex* v = list.getVertices().data();
    indices.resize(source.size());
    const uint32_t* in = source.data();
    int* out = indices.data();
    const size_t n = source.size();
    size_t i = 0;
    while (i + 3 <= n) {
        const uint32_t b = in[i];
        if (i + 6 <= n && in[i + 1] == b + 1 && in[i + 2] == b + 2 && in[i + 3] == b && in[i + 4] == b + 2 &&
            in[i + 5] == b + 3 && upright(v + b)) {
            const int q = int(b);
            out[i] = q, out[i + 1] = q + 1, out[i + 2] = q + 3;
            out[i + 3] = q + 1, out[i + 4] = q + 2, out[i + 5] = q + 3;
            i += 6;
        } else {
            out[i] = int(in[i]), out[i + 1] = int(in[i + 1]), out[i + 2] = int(in[i + 2]);
            i += 3;
        }
    }
}

// An opaque picture drawn at full opacity covers what is under it whether blended or not; unblended, SDL's
// software renderer copies it several times faster (a backdrop is most of a frame's pixels).
bool SdlRenderer::opaqueBatch(const DrawBatch& batch) const {
    if (batch.blend != BlendMode::Alpha || !textures.isOpaque(*batch.texture)) return false;
    const int* at = indices.data() + batch.firstIndex;
    for (uint32_t i = 0; i < batch.indexCount; ++i)
        if (vertices[size_t(at[i])].color.a != 255) return false;
    return true;
}

// Clearing is a pass over every pixel, which software pays in full: needless when the first thing drawn
// is an opaque picture over the whole output (a backdrop).
bool SdlRenderer::coversOutput(const DrawList& list, int w, int h) const {
    const std::vector<DrawBatch>& batches = list.getBatches();
    if (batches.empty() || !batches[0].texture || !opaqueBatch(batches[0])) return false;
    const int* at = indices.data() + batches[0].firstIndex;
    for (uint32_t i = 0; i + 6 <= batches[0].indexCount; i += 6) {
        const SDL_Vertex* q = &vertices[size_t(at[i])]; // the quad's corners, in order
        const float left = std::min(q[0].position.x, q[1].position.x);
        const float right = std::max(q[0].position.x, q[1].position.x);
        const float top = std::min(q[0].position.y, q[3].position.y);
        const float bottom = std::max(q[0].position.y, q[3].position.y);
        if (axisAligned(q) && left <= 0 && top <= 0 && right >= float(w) && bottom >= float(h)) return true;
    }
    return false;
}

// The size the batch's picture shows at when every quad of it shows it at one scale, upright (a backdrop
// and its mirrored copies): stretched to that once, it is copied unscaled. False when there is no such
// scale, or it is 1.
bool SdlRenderer::stretchedSize(const DrawBatch& batch, int& w, int& h) const {
    const float texW = float(batch.texture->getPixelsWide()), texH = float(batch.texture->getPixelsHigh());
    const int* at = indices.data() + batch.firstIndex;
    float sx = 0, sy = 0;
    for (uint32_t i = 0; i + 6 <= batch.indexCount; i += 6) {
        const SDL_Vertex* q = &vertices[size_t(at[i])];
        const float du = std::fabs(q[1].tex_coord.x - q[0].tex_coord.x) * texW;
        const float dv = std::fabs(q[3].tex_coord.y - q[0].tex_coord.y) * texH;
        if (!upright(q) || du <= 0 || dv <= 0) return false;
        const float x = std::fabs(q[1].position.x - q[0].position.x) / du;
        const float y = std::fabs(q[3].position.y - q[0].position.y) / dv;
        if (i == 0) sx = x, sy = y;
        if (std::fabs(x - sx) > 1e-4f * sx || std::fabs(y - sy) > 1e-4f * sy) return false;
    }
    w = int(std::lround(texW * sx)), h = int(std::lround(texH * sy));
    return (w != int(texW) || h != int(texH)) && w > 0 && h > 0 && w <= kMaxStretched && h <= kMaxStretched;
}

void SdlRenderer::drawBatch(const DrawBatch& batch) {
    if (batch.indexCount == 0) return;
    SDL_Texture* device = nullptr;
    int texW = 0, texH = 0;
    if (batch.texture) {
        device = textures.get(*batch.texture);
        if (!device) return;
        texW = batch.texture->getPixelsWide(), texH = batch.texture->getPixelsHigh();
        const bool opaque = opaqueBatch(batch);
        int w = 0, h = 0;
        if (opaque && software && stretchedSize(batch, w, h))
            if (SDL_Texture* stretched = textures.stretched(*batch.texture, w, h))
                device = stretched, texW = w, texH = h;
        SDL_SetTextureBlendMode(device, opaque ? SDL_BLENDMODE_NONE : sdlBlend(batch.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer, sdlBlend(batch.blend));
    }
    int count = 0;
    const int* safe =
        guard.guard(vertices, indices.data() + batch.firstIndex, int(batch.indexCount), texW, texH, count);
    if (count == 0) return; // nothing of it shows
    if (SDL_RenderGeometry(renderer, device, vertices.data(), int(vertices.size()), safe, count) != 0) {
        if (!reportedFailure) std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        reportedFailure = true;
        return;
    }
    calls.push_back({batch.texture, batch.blend, count});
}

} // namespace engine
