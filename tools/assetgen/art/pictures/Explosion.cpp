// The grenade's 20-frame fireball: white flash, yellow and orange fire, dark smoke that rises and fades,
// sparks and tumbling clods flung out of it.
// The game shows it at three times the frame size, anchored 15 % above the frame's bottom edge.
#include "art/draw/Canvas.h"
#include "art/draw/Paint.h"
#include "art/draw/Rng.h"
#include "art/pictures/Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

namespace assetgen::art {

namespace {

constexpr int kFrames = 20;
constexpr int kSize = 176;
constexpr double kGroundY = kSize * 0.85; // where the grenade lies
constexpr double kCentreX = kSize / 2.0, kCentreY = kGroundY - 46;

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
double smooth(double a, double b, double t) {
    const double x = clamp01((t - a) / (b - a));
    return x * x * (3 - 2 * x);
}

struct Puff {
    double angle, dist, radius;
};

std::vector<Puff> puffs(uint64_t seed, int n) {
    Rng rng(seed);
    std::vector<Puff> out;
    for (int i = 0; i < n; ++i)
        out.push_back({2 * M_PI * i / n + rng.range(-0.3, 0.3), rng.range(0.45, 0.7), rng.range(0.45, 0.62)});
    out.push_back({0, 0, 0.7}); // the middle
    return out;
}

// A lumpy ball of circles; grow > 1 fattens every puff (outer rims), shift moves it (highlights).
void cloudPath(cairo_t* cr, const std::vector<Puff>& ps, double cx, double cy, double r, double grow) {
    cairo_new_path(cr);
    for (const Puff& p : ps) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + std::cos(p.angle) * p.dist * r, cy + std::sin(p.angle) * p.dist * r * 0.85,
                  p.radius * r * grow, 0, 2 * M_PI);
    }
}

// Rim, body, highlight toward the upper left: the house style for a soft shape.
void cloud(cairo_t* cr, const std::vector<Puff>& ps, double cx, double cy, double r, Rgb rim, Rgb body,
           Rgb light, double alpha) {
    if (r <= 0.5) return;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cloudPath(cr, ps, cx, cy, r, 1.0);
    setColor(cr, rim, alpha);
    cairo_fill(cr);
    cloudPath(cr, ps, cx - r * 0.05, cy - r * 0.05, r, 0.84);
    setColor(cr, body, alpha);
    cairo_fill(cr);
    cloudPath(cr, ps, cx - r * 0.16, cy - r * 0.16, r * 0.75, 0.7);
    setColor(cr, light, alpha);
    cairo_fill(cr);
}

void glow(cairo_t* cr, double r, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(kCentreX, kCentreY, 0, kCentreX, kCentreY, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// Debris flies out from the fire's edge and falls: it starts where the fireball has reached, so none of
// it is ever seen as a speck on the fire itself.
struct Flight {
    double angle, speed, spin;
};

std::vector<Flight> flights(uint64_t seed, int n, double minSpeed, double maxSpeed) {
    Rng rng(seed);
    std::vector<Flight> out;
    for (int i = 0; i < n; ++i) {
        // Mostly upwards and sideways, spread round the upper half.
        const double a = -M_PI * (0.1 + 0.8 * (i + rng.range(0.1, 0.9)) / n);
        out.push_back({a, rng.range(minSpeed, maxSpeed), rng.range(-9, 9)});
    }
    return out;
}

// How far the fireball's edge has reached: debris rides it out, then flies on by itself.
double fireReach(double t) {
    return 18 + 44 * (1 - std::pow(1 - clamp01(t / 0.3), 2));
}

void flightAt(const Flight& f, double t, double& x, double& y) {
    const double d = fireReach(t) + 4 + f.speed * t;
    x = kCentreX + std::cos(f.angle) * d;
    y = kCentreY + std::sin(f.angle) * d * 0.9 + 120 * t * t;
}

// Faded out before the frame's edge, so nothing is cut off where the picture ends.
double edgeFade(double x, double y) {
    const double margin = std::min({x, y, kSize - x, kSize - y}) - 6;
    return clamp01(margin / 10);
}

// A clod of earth or a shard of casing: a lumpy dark polygon with the outline and a lit upper-left face,
// tumbling, with a thin grey smoke trail behind it.
void chunk(cairo_t* cr, const Flight& f, double t, int index, double alpha) {
    double x, y;
    for (int k = 3; k >= 1; --k) { // the trail: older puffs larger and fainter
        const double back = std::max(0.0, t - 0.035 * k);
        flightAt(f, back, x, y);
        cairo_arc(cr, x, y, 1.8 + 1.3 * k, 0, 2 * M_PI);
        // Smoke only once the clod is clear of the white-hot core, where grey would read as a hole.
        setColor(cr, hex(0x5e5458), alpha * smooth(0.12, 0.3, t) * edgeFade(x, y) * (0.5 - 0.12 * k));
        cairo_fill(cr);
    }
    flightAt(f, t, x, y);
    alpha *= edgeFade(x, y);
    if (alpha <= 0) return;
    Rng rng(300 + uint64_t(index));
    const int corners = rng.irange(5, 7);
    const double size = rng.range(3.2, 5.2);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, f.spin * t);
    cairo_new_path(cr);
    for (int c = 0; c < corners; ++c) {
        const double a = 2 * M_PI * c / corners, r = size * rng.range(0.65, 1.15);
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r * 0.8);
    }
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1.6);
    setColor(cr, palette::outline, alpha);
    cairo_stroke_preserve(cr);
    setColor(cr, index % 2 ? hex(0x4a3b33) : hex(0x45464c), alpha);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_arc(cr, x - size * 0.3, y - size * 0.3, size * 0.38, 0, 2 * M_PI);
    setColor(cr, index % 2 ? hex(0x8d786a) : hex(0x7d8088), alpha * 0.9);
    cairo_fill(cr);
}

// A spark: a short white-hot streak along its flight with an orange glow, gone before the smoke.
void spark(cairo_t* cr, const Flight& f, double t, double alpha) {
    double x0, y0, x1, y1;
    flightAt(f, std::max(0.0, t - 0.04), x0, y0);
    flightAt(f, t, x1, y1);
    alpha *= edgeFade(x1, y1);
    if (alpha <= 0) return;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [width, colour, a] :
         {std::tuple{4.2, palette::flashEdge, 0.75}, {1.8, palette::white, 1.0}}) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, width);
        setColor(cr, colour, alpha * a);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void debris(cairo_t* cr, double t) {
    static const std::vector<Flight> sparkFlights = flights(99, 12, 110, 170);
    static const std::vector<Flight> chunkFlights = flights(41, 7, 40, 75);
    const double sparkAlpha = clamp01(1 - t / 0.42);
    if (sparkAlpha > 0)
        for (const Flight& f : sparkFlights)
            spark(cr, f, t, sparkAlpha);
    const double chunkAlpha = 1 - smooth(0.45, 0.8, t);
    if (t > 0.06 && chunkAlpha > 0)
        for (std::size_t k = 0; k < chunkFlights.size(); ++k)
            chunk(cr, chunkFlights[k], t, int(k), chunkAlpha);
}

Frame explosionFrame(int i) {
    const double t = double(i) / (kFrames - 1);
    Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    cairo_push_group(cr);

    const double smoke = smooth(0.22, 0.7, t);
    const double fireR =
        (18 + 44 * (1 - std::pow(1 - clamp01(t / 0.3), 2))) * (1 - 0.85 * smooth(0.35, 0.8, t));
    const double rise = 34 * smooth(0.2, 1.0, t);

    if (t < 0.35) glow(cr, 60 + 120 * t, 0.85 * (1 - t / 0.35));
    if (t < 0.12) // the first instant: a hard white star of light
    {
        star(cr, kCentreX, kCentreY, 8, 70 * (1 - t * 3), 22, 0.2);
        setColor(cr, palette::white, 0.9);
        cairo_fill(cr);
    }

    // Ground dust spreads sideways from the start.
    if (t > 0.08) {
        const double d = smooth(0.08, 0.8, t);
        static const std::vector<Puff> dust = puffs(17, 7);
        cairo_save(cr);
        cairo_translate(cr, kCentreX, kGroundY - 6);
        cairo_scale(cr, 1.0, 0.45);
        cloud(cr, dust, 0, 0, 34 + 44 * d, hex(0x4a3b33), hex(0x6e5a4c), hex(0x8d786a), 0.9);
        cairo_restore(cr);
    }
    // Smoke behind the fire, rising and growing.
    if (smoke > 0) {
        static const std::vector<Puff> ps = puffs(5, 8);
        const double r = 30 + 34 * smoke;
        cloud(cr, ps, kCentreX, kCentreY - rise, r * std::min(1.0, smoke * 2.5), hex(0x241d22), hex(0x3f363c),
              hex(0x5e5458), 1);
    }
    // Fire: white and yellow first, then orange, then a red glow inside the smoke.
    static const std::vector<Puff> fire = puffs(3, 9);
    const double heat = 1 - smooth(0.05, 0.45, t);
    const Rgb rim = mix(hex(0xffd23a), hex(0xd9431c), 1 - heat);
    const Rgb body = mix(hex(0xfff6c8), hex(0xff8a24), smooth(0.05, 0.4, t));
    const Rgb light = mix(palette::white, hex(0xffd84a), smooth(0.1, 0.5, t));
    cloud(cr, fire, kCentreX, kCentreY - rise * 0.6, fireR, rim, body, light, 1);
    if (t < 0.45) {
        cairo_arc(cr, kCentreX - 4, kCentreY - 4 - rise * 0.6, fireR * (0.3 + 0.35 * heat) * heat, 0,
                  2 * M_PI);
        setColor(cr, palette::white, 0.95);
        cairo_fill(cr);
    }
    // Smoke puffs drifting over the dying fire.
    if (t > 0.45) {
        static const std::vector<Puff> top = puffs(11, 5);
        const double s = smooth(0.45, 0.9, t);
        cloud(cr, top, kCentreX + 6, kCentreY - rise - 10, 16 + 30 * s, hex(0x2a2226), hex(0x4a4046),
              hex(0x6a5e62), 1);
    }
    // Shock ring in the first frames.
    if (t < 0.22) {
        const double k = t / 0.22;
        ellipse(cr, kCentreX, kCentreY + 10, 20 + 66 * k, (20 + 66 * k) * 0.75);
        cairo_set_line_width(cr, 6 * (1 - k) + 1);
        setColor(cr, palette::white, 0.8 * (1 - k));
        cairo_stroke(cr);
    }
    debris(cr, t);

    cairo_pop_group_to_source(cr);
    const double fade = 1 - smooth(0.62, 1.0, t) * 0.93;
    cairo_paint_with_alpha(cr, fade);

    char name[32];
    std::snprintf(name, sizeof name, "grenade_explosion%02d.png", i + 1);
    return c.toFrame(name);
}

} // namespace

void drawExplosionFrames(std::vector<Frame>& out) {
    for (int i = 0; i < kFrames; ++i)
        out.push_back(explosionFrame(i));
}

} // namespace assetgen::art
