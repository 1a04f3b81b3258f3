/*
 * Turns node-space quads and polygons into frame-space vertices by applying the top of the
 * transform stack as they are added, and records index ranges as batches in draw order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::clear() {
    // clear() keeps every buffer's capacity, so a steady frame allocates nothing.
    vertices.clear();
    indices.clear();
    batches.clear();
    // Drops transforms left unpopped and keeps one entry, since `stack.back()` is read without an
    // emptiness check.
    stack.resize(1);
    stack[0] = AffineTransform::identity();
    quads = 0;
}

void DrawList::pushTransform(const AffineTransform& nodeToParent) {
    const AffineTransform world = nodeToParent.then(stack.back());
    stack.push_back(world);
}

void DrawList::popTransform() {
    if (stack.size() > 1) stack.pop_back();
}

DrawBatch& DrawList::batchFor(const Texture2D* texture, BlendMode blend) {
    // Only the last batch is compared, which preserves draw order: textures A, B, A give three
    // batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend)
        batches.push_back({texture, blend, uint32_t(indices.size()), 0});
    return batches.back();
}

void DrawList::addQuad(const Texture2D* texture, BlendMode blend, const DrawVertex (&corners)[4]) {
    // Must precede the index appends, because a new batch takes the current index count as its
    // `firstIndex`.
    DrawBatch& batch = batchFor(texture, blend);
    const auto base = uint32_t(vertices.size());
    const AffineTransform& t = stack.back();
    for (const DrawVertex& c : corners) {
        DrawVertex v = c;
        v.position = t.apply(c.position);
        vertices.push_back(v);
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2; with base 4 the indices are 4,
    // 5, 6 and 4, 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + i);
    batch.indexCount += 6;
    ++quads;
}

namespace {

uint8_t toByte(float f) {
    // Adding 0.5 rounds to nearest before truncation: 0.5 becomes 128, and 1.0 gives 255.5, stored
    // as 255.
    return uint8_t(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

void DrawList::addSolidPolygon(const Vec2* points, int count, const Color4F& color) {
    if (!points || count < 3) return;
    DrawBatch& batch = batchFor(nullptr, BlendMode::Alpha);
    const auto base = uint32_t(vertices.size());
    const Color4B c{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    const AffineTransform& t = stack.back();
    for (int i = 0; i < count; ++i)
        vertices.push_back({t.apply(points[i]), c, 0, 0});
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, so 3 * (5 - 2) = 9 indices.
    for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + uint32_t(i));
        indices.push_back(base + uint32_t(i + 1));
    }
    batch.indexCount += uint32_t(3 * (count - 2));
}

} // namespace engine
