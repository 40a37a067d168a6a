// Drawing by code in indexed colour: lines, shapes, dithered shading along ramps, framed buttons.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "colors.h"
#include "layout.h"

// A small deterministic random source, so that every build draws the same pictures.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 1) {}
    uint32_t next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    double unit() { return (next() & 0xFFFFFF) / double(0x1000000); }
};

// Value noise in [0, 1), smooth, with a period of 256 cells.
double noise2(double x, double y, uint32_t seed);
double fbm(double x, double y, int octaves, uint32_t seed);

// The colour of ramp r at brightness v (0 dark .. 1 light) at pixel (x, y), with ordered dithering.
int shade(Ramp r, double v, int x, int y);
void put_shade(BITMAP& b, int x, int y, Ramp r, double v);

// A w x h bitmap of colour 0.
BITMAP blank(int w, int h);

void hline(BITMAP& b, int x1, int x2, int y, int c);
void vline(BITMAP& b, int x, int y1, int y2, int c);
void line(BITMAP& b, int x1, int y1, int x2, int y2, int c);
void rect(BITMAP& b, int x1, int y1, int x2, int y2, int c);
void fill_circle(BITMAP& b, int cx, int cy, int r, int c);
void fill_ellipse(BITMAP& b, int cx, int cy, int rx, int ry, int c);

struct Pt {
    double x, y;
};
// Fills the polygon (even-odd rule, pixel centres).
void fill_polygon(BITMAP& b, const std::vector<Pt>& pts, int c);
// Calls f(x, y) for every pixel inside the polygon.
template <class F>
void for_polygon(const BITMAP& b, const std::vector<Pt>& pts, F f);

// Text in the game font; with a one-pixel shadow down and right when shadow >= 0.
void text(BITMAP& b, const FONT& f, const char* s, int x, int y, int c, int shadow = -1);
void text_centre(BITMAP& b, const FONT& f, const char* s, int cx, int y, int c, int shadow = -1);

// A button whose pointer area is a (docs/datafile.md, "Buttons and where they click"): the face
// covers a exactly, in the clickable colour only within x1+7..x2, y1+7..y2 and in its look-alike
// elsewhere; the label is centred; a raised three-pixel frame lies just outside a.
void button(BITMAP& b, const FONT& f, const Obdelnik& a, const char* label);

// An ornamental gold frame of the given width just outside the inclusive rectangle (which is left
// untouched), with rosettes at the corners.
void ornament_frame(BITMAP& b, const Obdelnik& a, int width);
// A gold diamond of radius r centred on (cx, cy), leaving the pixels of keep_clear untouched.
void rosette(BITMAP& b, int cx, int cy, int r, const Obdelnik& keep_clear);
// Darkens what lies d pixels down and right of the rectangle outer, outside it: a cast shadow.
void drop_shadow(BITMAP& b, const Obdelnik& outer, int d);

// ---- template definitions -------------------------------------------------------------------------

template <class F>
void for_polygon(const BITMAP& b, const std::vector<Pt>& pts, F f)
{
    if (pts.size() < 3) return;
    double ymin = pts[0].y, ymax = pts[0].y;
    for (const Pt& p : pts) ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    int y1 = std::max(0, static_cast<int>(ymin)), y2 = std::min(b.h - 1, static_cast<int>(ymax) + 1);
    std::vector<double> xs;
    for (int y = y1; y <= y2; ++y) {
        double yc = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const Pt& p = pts[i];
            const Pt& q = pts[(i + 1) % pts.size()];
            if ((p.y <= yc && q.y > yc) || (q.y <= yc && p.y > yc))
                xs.push_back(p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            int xa = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5)));
            int xb = std::min(b.w - 1, static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1);
            for (int x = xa; x <= xb; ++x) f(x, y);
        }
    }
}
