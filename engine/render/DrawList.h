#pragma once
// What one frame draws: coloured, textured triangles in frame pixels (y up), grouped into batches of
// consecutive geometry that shares texture and blend mode. Buffers keep their capacity between frames.
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture2D;

enum class BlendMode : uint8_t { Alpha, Additive };

struct DrawVertex {
    Vec2 position;
    Color4B color;
    float u = 0, v = 0; // texture coordinates in 0..1
};

struct DrawBatch {
    const Texture2D* texture; // null: untextured (solid colour)
    BlendMode blend;
    uint32_t firstIndex;
    uint32_t indexCount;
};

class DrawList {
public:
    void clear();

    // The transform stack: `visit` pushes each node's transform to parent.
    void pushTransform(const AffineTransform& nodeToParent);
    void popTransform();
    const AffineTransform& currentTransform() const { return stack.back(); }

    // Corners in node space, in the order bottom-left, bottom-right, top-right, top-left.
    void addQuad(const Texture2D* texture, BlendMode blend, const DrawVertex (&corners)[4]);
    // A filled polygon in node space (fan from the first point; meant for convex outlines).
    void addSolidPolygon(const Vec2* points, int count, const Color4F& color);

    const std::vector<DrawVertex>& getVertices() const { return vertices; }
    const std::vector<uint32_t>& getIndices() const { return indices; }
    const std::vector<DrawBatch>& getBatches() const { return batches; }
    size_t quadCount() const { return quads; }

private:
    DrawBatch& batchFor(const Texture2D* texture, BlendMode blend);

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;
    std::vector<AffineTransform> stack = std::vector<AffineTransform>(1); // identity at the root
    size_t quads = 0;
};

} // namespace engine
