#include "engine/render/GeometryGuard.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Guard band and viewport together stay within this many pixels, so that SDL's edge functions (sums of
// products of doubled coordinates, in int) keep well clear of 2^31.
constexpr float kMaxSpan = 11000;
// SDL multiplies a textured triangle's doubled-coordinate area (4 × the cross product in pixels) by a
// texel coordinate, in int: it must stay below 2^31 (with a little room for its rounding).
constexpr double kMaxAreaTimesTexel = 0.9 * 2147483648.0;
constexpr int kMaxSplits = 8; // 4^8 pieces: more than the band and the largest page ever need

bool isFinite(const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y);
}

double cross(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return (double(b.position.x) - a.position.x) * (double(c.position.y) - a.position.y) -
           (double(b.position.y) - a.position.y) * (double(c.position.x) - a.position.x);
}

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

Uint8 mixByte(Uint8 a, Uint8 b, float t) {
    return Uint8(std::clamp(std::lround(mix(float(a), float(b), t)), 0L, 255L));
}

bool sameColour(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
}

// The same point whichever way round an edge is walked, so that two triangles sharing the edge cut it at
// the same place (a crack between them would show).
bool before(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x < b.position.x || (a.position.x == b.position.x && a.position.y < b.position.y);
}

// The point a fraction `t` of the way from `a` to `b`, its colour and texture coordinates with it (SDL
// interpolates them linearly across the screen, so pieces cut this way draw as the whole did).
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v;
    v.position = {mix(a.position.x, b.position.x, t), mix(a.position.y, b.position.y, t)};
    v.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x, t), mix(a.tex_coord.y, b.tex_coord.y, t)};
    v.color = {mixByte(a.color.r, b.color.r, t), mixByte(a.color.g, b.color.g, t),
               mixByte(a.color.b, b.color.b, t), mixByte(a.color.a, b.color.a, t)};
    return v;
}

// Exact halves in either order, for the same reason.
SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto half = [](float p, float q) { return (p + q) * 0.5f; };
    auto halfByte = [](Uint8 p, Uint8 q) { return Uint8((unsigned(p) + q + 1) / 2); };
    SDL_Vertex v;
    v.position = {half(a.position.x, b.position.x), half(a.position.y, b.position.y)};
    v.tex_coord = {half(a.tex_coord.x, b.tex_coord.x), half(a.tex_coord.y, b.tex_coord.y)};
    v.color = {halfByte(a.color.r, b.color.r), halfByte(a.color.g, b.color.g), halfByte(a.color.b, b.color.b),
               halfByte(a.color.a, b.color.a)};
    return v;
}

// One side of a clip rectangle: keeps the points whose coordinate `axis` is on the inner side of `edge`.
struct ClipEdge {
    int axis; // 0: x, 1: y
    float edge;
    bool keepBelow;
    float of(const SDL_Vertex& v) const { return axis == 0 ? v.position.x : v.position.y; }
    bool inside(const SDL_Vertex& v) const { return keepBelow ? of(v) <= edge : of(v) >= edge; }
    SDL_Vertex cut(const SDL_Vertex& a, const SDL_Vertex& b) const {
        const SDL_Vertex& lo = before(a, b) ? a : b;
        const SDL_Vertex& hi = before(a, b) ? b : a;
        SDL_Vertex v = between(lo, hi, (edge - of(lo)) / (of(hi) - of(lo)));
        (axis == 0 ? v.position.x : v.position.y) = edge;
        return v;
    }
};

void clipPolygon(const std::vector<SDL_Vertex>& in, const ClipEdge& e, std::vector<SDL_Vertex>& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % in.size()];
        if (e.inside(a)) out.push_back(a);
        if (e.inside(a) != e.inside(b)) out.push_back(e.cut(a, b));
    }
}

// Two triangles with two corners in common (the halves of a quad).
bool shareAnEdge(const int* t, const int* u) {
    int common = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            common += t[i] == u[j];
    return common == 2;
}

} // namespace

void GeometryGuard::setViewport(int width, int height) {
    viewWidth = float(std::max(width, 1));
    viewHeight = float(std::max(height, 1));
    const float side = std::max(viewWidth, viewHeight);
    const float margin = std::clamp((kMaxSpan - side) / 2, 0.0f, side);
    band = {-margin, -margin, viewWidth + margin, viewHeight + margin};
}

// Two triangles (q q+1 q+3)(q+1 q+2 q+3) over an axis-aligned rectangle with the picture upright and one
// colour: SDL draws it as a rectangle copy, which has no texel limit, only the coordinate one.
bool GeometryGuard::isCopyQuad(const std::vector<SDL_Vertex>& v, const int* at, int left) const {
    if (left < 6) return false;
    const int q = at[0];
    if (at[1] != q + 1 || at[2] != q + 3 || at[3] != q + 1 || at[4] != q + 2 || at[5] != q + 3) return false;
    const SDL_Vertex* p = v.data() + q;
    return p[0].position.x == p[3].position.x && p[1].position.x == p[2].position.x &&
           p[0].position.y == p[1].position.y && p[2].position.y == p[3].position.y &&
           p[0].tex_coord.x == p[3].tex_coord.x && p[1].tex_coord.x == p[2].tex_coord.x &&
           p[0].tex_coord.y == p[1].tex_coord.y && p[2].tex_coord.y == p[3].tex_coord.y &&
           sameColour(p[0], p[1]) && sameColour(p[0], p[2]) && sameColour(p[0], p[3]);
}

bool GeometryGuard::quadIsSafe(const std::vector<SDL_Vertex>& v, const int* at) const {
    const SDL_Vertex* p = v.data() + at[0];
    for (int i = 0; i < 4; ++i)
        if (!isFinite(p[i]) || p[i].position.x < band.minX || p[i].position.x > band.maxX ||
            p[i].position.y < band.minY || p[i].position.y > band.maxY)
            return false;
    return true;
}

bool GeometryGuard::triangleIsSafe(const std::vector<SDL_Vertex>& v, const int* t) const {
    for (int k = 0; k < 3; ++k) {
        const SDL_Vertex& p = v[t[k]];
        if (!isFinite(p) || p.position.x < band.minX || p.position.x > band.maxX ||
            p.position.y < band.minY || p.position.y > band.maxY)
            return false;
    }
    return splitsNeeded(v[t[0]], v[t[1]], v[t[2]]) == 0;
}

// How many times a triangle must be quartered for the texture's limit to hold (0: as it is).
int GeometryGuard::splitsNeeded(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) const {
    if (texW <= 0 || texH <= 0) return 0;
    float texel = 0;
    for (const SDL_Vertex* p : {&a, &b, &c})
        texel = std::max({texel, p->tex_coord.x * texW, p->tex_coord.y * texH});
    double ratio = 4 * std::abs(cross(a, b, c)) * (double(texel) + 1) / kMaxAreaTimesTexel;
    int splits = 0;
    for (; ratio >= 1 && splits < kMaxSplits; ratio /= 4)
        ++splits;
    return splits;
}

const int* GeometryGuard::guard(std::vector<SDL_Vertex>& vertices, const int* indices, int count,
                                int textureWidth, int textureHeight, int& outCount) {
    texW = float(textureWidth);
    texH = float(textureHeight);
    outCount = count;
    bool safe = true;
    for (int i = 0; safe && i + 3 <= count;) {
        if (isCopyQuad(vertices, indices + i, count - i)) {
            safe = quadIsSafe(vertices, indices + i);
            i += 6;
        } else {
            safe = triangleIsSafe(vertices, indices + i);
            i += 3;
        }
    }
    if (safe) return indices;

    ++rewrites;
    rewritten.clear();
    for (int i = 0; i + 3 <= count;) {
        const int* at = indices + i;
        if (isCopyQuad(vertices, at, count - i)) {
            if (quadIsSafe(vertices, at))
                rewritten.insert(rewritten.end(), at, at + 6);
            else
                addClippedQuad(vertices, at);
            i += 6;
            continue;
        }
        // The halves of a quad are cut together, so that their common edge is cut the same way.
        const int n = i + 6 <= count && shareAnEdge(at, at + 3) ? 2 : 1;
        if (triangleIsSafe(vertices, at) && (n == 1 || triangleIsSafe(vertices, at + 3)))
            rewritten.insert(rewritten.end(), at, at + 3 * n);
        else
            addCutTriangles(vertices, at, n);
        i += 3 * n;
    }
    outCount = int(rewritten.size());
    return rewritten.data();
}

// The rectangle cut to the viewport, its texture coordinates cut with it; still a rectangle copy for SDL.
// Not to the band: SDL copies a scaled rectangle that crosses the edge through a scratch surface of the
// whole rectangle's size.
void GeometryGuard::addClippedQuad(std::vector<SDL_Vertex>& v, const int* at) {
    SDL_Vertex p[4];
    std::copy_n(v.begin() + at[0], 4, p);
    for (const SDL_Vertex& corner : p)
        if (!isFinite(corner)) return;
    // x runs from p0 to p1 (u with it), y from p0 to p3 (v with it); either way round.
    auto cut = [](float& from, float& to, float& tFrom, float& tTo, float lo, float hi) {
        const float a = from, b = to, ta = tFrom, tb = tTo;
        if (a == b) return false;
        from = std::clamp(a, lo, hi);
        to = std::clamp(b, lo, hi);
        tFrom = mix(ta, tb, (from - a) / (b - a));
        tTo = mix(ta, tb, (to - a) / (b - a));
        return from != to;
    };
    float x0 = p[0].position.x, x1 = p[1].position.x, u0 = p[0].tex_coord.x, u1 = p[1].tex_coord.x;
    float y0 = p[0].position.y, y1 = p[3].position.y, v0 = p[0].tex_coord.y, v1 = p[3].tex_coord.y;
    if (!cut(x0, x1, u0, u1, 0, viewWidth) || !cut(y0, y1, v0, v1, 0, viewHeight)) return; // nothing shows
    const int base = int(v.size());
    const SDL_Color colour = p[0].color;
    v.push_back({{x0, y0}, colour, {u0, v0}});
    v.push_back({{x1, y0}, colour, {u1, v0}});
    v.push_back({{x1, y1}, colour, {u1, v1}});
    v.push_back({{x0, y1}, colour, {u0, v1}});
    for (int k : {0, 1, 3, 1, 2, 3})
        rewritten.push_back(base + k);
}

// `n` triangles (one, or the two halves of a quad) cut to the band, then all quartered alike as often as
// the largest piece needs: edges they share are cut at the same points, so no crack opens between them.
void GeometryGuard::addCutTriangles(std::vector<SDL_Vertex>& v, const int* at, int n) {
    pieces.clear();
    const ClipEdge edges[4] = {
        {0, band.minX, false}, {0, band.maxX, true}, {1, band.minY, false}, {1, band.maxY, true}};
    for (int t = 0; t < n; ++t) {
        polygon.assign({v[at[3 * t]], v[at[3 * t + 1]], v[at[3 * t + 2]]});
        if (!isFinite(polygon[0]) || !isFinite(polygon[1]) || !isFinite(polygon[2])) continue;
        for (const ClipEdge& e : edges) {
            clipPolygon(polygon, e, scratch);
            polygon.swap(scratch);
        }
        for (size_t k = 1; k + 1 < polygon.size(); ++k) // a fan over the convex piece
            pieces.insert(pieces.end(), {polygon[0], polygon[k], polygon[k + 1]});
    }
    int splits = 0;
    for (size_t k = 0; k + 3 <= pieces.size(); k += 3)
        splits = std::max(splits, splitsNeeded(pieces[k], pieces[k + 1], pieces[k + 2]));
    for (size_t k = 0; k + 3 <= pieces.size(); k += 3)
        addQuartered(v, pieces[k], pieces[k + 1], pieces[k + 2], splits);
}

// Quarters through the edges' midpoints; pieces that miss the viewport are dropped on the way.
void GeometryGuard::addQuartered(std::vector<SDL_Vertex>& v, const SDL_Vertex& a, const SDL_Vertex& b,
                                 const SDL_Vertex& c, int splits) {
    const float minX = std::min({a.position.x, b.position.x, c.position.x});
    const float maxX = std::max({a.position.x, b.position.x, c.position.x});
    const float minY = std::min({a.position.y, b.position.y, c.position.y});
    const float maxY = std::max({a.position.y, b.position.y, c.position.y});
    if (maxX <= 0 || minX >= viewWidth || maxY <= 0 || minY >= viewHeight || cross(a, b, c) == 0) return;
    if (splits == 0) {
        const int base = int(v.size());
        v.push_back(a);
        v.push_back(b);
        v.push_back(c);
        rewritten.insert(rewritten.end(), {base, base + 1, base + 2});
        return;
    }
    const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    addQuartered(v, a, ab, ca, splits - 1);
    addQuartered(v, ab, b, bc, splits - 1);
    addQuartered(v, ca, bc, c, splits - 1);
    addQuartered(v, ab, bc, ca, splits - 1);
}

} // namespace engine
