#pragma once
// Keeps what goes to SDL_RenderGeometry inside what SDL's software rasteriser computes safely. It works
// in 32-bit integers on doubled pixel coordinates: a vertex far outside the target overflows its edge
// functions (the triangle vanishes or is filled wrongly, a rectangle copy crashes), and a textured
// triangle whose area times a texel coordinate passes 2^31 samples outside its texture (a read out of
// bounds, at big output sizes already). So triangles that reach past a guard band around the target are
// clipped to it (rectangle copies to the target itself), and textured ones too large for their texel
// coordinates are split. Everything else goes out as it came, so ordinary draws look exactly the same.
#include <SDL.h>

#include <vector>

namespace engine {

class GeometryGuard {
public:
    // The viewport the geometry is in, in pixels: [0, width) × [0, height).
    void setViewport(int width, int height);

    // The indices to draw for one batch of triangles: `indices` itself when every triangle is safe, else
    // a rewritten list kept here until the next call, with the new vertices appended to `vertices`. A
    // texture of 0 × 0 means untextured.
    const int* guard(std::vector<SDL_Vertex>& vertices, const int* indices, int count, int textureWidth,
                     int textureHeight, int& outCount);

    // How many batches the last frames needed rewritten (for tests).
    size_t rewrittenBatches() const { return rewrites; }

private:
    struct Band {
        float minX, minY, maxX, maxY;
    };
    bool isCopyQuad(const std::vector<SDL_Vertex>& v, const int* at, int left) const;
    bool quadIsSafe(const std::vector<SDL_Vertex>& v, const int* at) const;
    bool triangleIsSafe(const std::vector<SDL_Vertex>& v, const int* t) const;
    int splitsNeeded(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const;
    void addClippedQuad(std::vector<SDL_Vertex>& v, const int* at);
    void addCutTriangles(std::vector<SDL_Vertex>& v, const int* at, int n);
    void addQuartered(std::vector<SDL_Vertex>& v, const SDL_Vertex& a, const SDL_Vertex& b,
                      const SDL_Vertex& c, int splits);

    Band band{0, 0, 1, 1};
    float viewWidth = 1, viewHeight = 1;
    float texW = 0, texH = 0;
    std::vector<int> rewritten;
    std::vector<SDL_Vertex> polygon, scratch, pieces;
    size_t rewrites = 0;
};

} // namespace engine
