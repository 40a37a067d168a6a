/*
 * Paints into bitmaps of palette indices: smooth noise, dithered shading along a colour ramp,
 * plain shapes and text, and the buttons, frames and shadows built from them. The bitmap is the
 * only state, so each call paints over the earlier ones. Shadows and buttons also read pixels
 * back, so the background has to be there before them.
 */
#include "paint.h"

#include <cmath>
#include <cstdlib>

namespace {

// Ordered-dither ranks: each of 0 to 15 occurs once in the 4x4 tile.
constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Gives a repeatable value in [0, 1) for a lattice point. The mask makes the pattern repeat every
// 256 points and maps negative coordinates into range; the unsigned products may wrap freely.
double hash2(int x, int y, uint32_t seed)
{
    uint32_t h = static_cast<uint32_t>(x & 255) * 374761393u + static_cast<uint32_t>(y & 255) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

}  // namespace

double noise2(double x, double y, uint32_t seed)
{
    // floor, unlike a plain cast, keeps cells continuous below zero: -0.3 lies in cell -1 at
    // fraction 0.7.
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = x - xi, fy = y - yi;
    // This easing is flat at 0 and 1, so no crease shows where two cells meet.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = hash2(xi, yi, seed), b = hash2(xi + 1, yi, seed);
    double c = hash2(xi, yi + 1, seed), d = hash2(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double fbm(double x, double y, int octaves, uint32_t seed)
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise2(x, y, seed + i * 17);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    // Dividing by the summed amplitudes (0.875 for three octaves) keeps the result in the range of
    // noise2; octaves must be at least 1.
    return sum / norm;
}

// Mixes two neighbouring ramp entries by position. With 16 entries and v = 0.5, t is 7.5, so half
// of each 4x4 tile gets entry 8 and the rest entry 7. At v = 1 the fraction is 0, so the last
// entry is not passed.
int shade(Ramp r, double v, int x, int y)
{
    double t = std::clamp(v, 0.0, 1.0) * (r.n - 1);
    int i = static_cast<int>(t);
    double frac = t - i;
    double threshold = (bayer[y & 3][x & 3] + 0.5) / 16.0;
    return r[i + (frac > threshold ? 1 : 0)];
}

void put_shade(BITMAP& b, int x, int y, Ramp r, double v) { putpixel(&b, x, y, shade(r, v, x, y)); }

BITMAP blank(int w, int h)
{
    BITMAP b;
    b.w = w;
    b.h = h;
    b.pixels.assign(static_cast<size_t>(w) * h, 0);
    return b;
}

void hline(BITMAP& b, int x1, int x2, int y, int c) { rectfill(&b, x1, y, x2, y, c); }
void vline(BITMAP& b, int x, int y1, int y2, int c) { rectfill(&b, x, y1, x, y2, c); }

void line(BITMAP& b, int x1, int y1, int x2, int y2, int c)
{
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
    for (;;) {
        putpixel(&b, x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        // Both tests must use the error from before either step. From (0,0) to (4,2) the points
        // are (0,0), (1,1), (2,1), (3,2), (4,2).
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
}

void rect(BITMAP& b, int x1, int y1, int x2, int y2, int c)
{
    hline(b, x1, x2, y1, c);
    hline(b, x1, x2, y2, c);
    vline(b, x1, y1, y2, c);
    vline(b, x2, y1, y2, c);
}

void fill_ellipse(BITMAP& b, int cx, int cy, int rx, int ry, int c)
{
    // Dividing by r * r + r instead of r * r rounds the outline: at radius 2 the point (2,1) gives
    // 5/6 and is filled, where 5/4 would leave a lone tip. A zero radius draws nothing, as 0/0
    // fails the comparison.
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if ((x * x) / double(rx * rx + rx) + (y * y) / double(ry * ry + ry) <= 1.0) putpixel(&b, cx + x, cy + y, c);
}

void fill_circle(BITMAP& b, int cx, int cy, int r, int c) { fill_ellipse(b, cx, cy, r, r, c); }

void fill_polygon(BITMAP& b, const std::vector<Pt>& pts, int c)
{
    for_polygon(b, pts, [&](int x, int y) { putpixel(&b, x, y, c); });
}

void text(BITMAP& b, const FONT& f, const char* s, int x, int y, int c, int shadow)
{
    // A negative shadow means none; it goes first so that the letters cover it.
    if (shadow >= 0) textout(&b, &f, s, x + 1, y + 1, shadow);
    textout(&b, &f, s, x, y, c);
}

void text_centre(BITMAP& b, const FONT& f, const char* s, int cx, int y, int c, int shadow)
{
    text(b, f, s, cx - text_length(&f, s) / 2, y, c, shadow);
}

// The face fills a exactly, with the frame in the three pixels around it. The label has to precede
// the final loop, which repairs what the letters covered.
void button(BITMAP& b, const FONT& f, const Obdelnik& a, const char* label)
{
    drop_shadow(b, {a.x1 - 3, a.y1 - 3, a.x2 + 3, a.y2 + 3}, 2);
    // Raised frame: outline, then light top-left and dark bottom-right bevels.
    rect(b, a.x1 - 3, a.y1 - 3, a.x2 + 3, a.y2 + 3, c_outline);
    hline(b, a.x1 - 2, a.x2 + 1, a.y1 - 2, r_gold[14]);
    vline(b, a.x1 - 2, a.y1 - 2, a.y2 + 1, r_gold[14]);
    hline(b, a.x1 - 1, a.x2 + 1, a.y1 - 1, r_gold[11]);
    vline(b, a.x1 - 1, a.y1 - 1, a.y2 + 1, r_gold[11]);
    hline(b, a.x1 - 1, a.x2 + 2, a.y2 + 2, r_bronze[1]);
    vline(b, a.x2 + 2, a.y1 - 1, a.y2 + 2, r_bronze[1]);
    hline(b, a.x1 - 1, a.x2 + 1, a.y2 + 1, r_bronze[4]);
    vline(b, a.x2 + 1, a.y1 - 1, a.y2 + 1, r_bronze[4]);
    // The face: the look-alike everywhere, then the clickable colour where the probe rule allows it.
    rectfill(&b, a.x1, a.y1, a.x2, a.y2, c_click_look);
    // A probe spans 8 pixels right and down from its corner, so one at a.x1 just reaches a.x1 + 7,
    // while one at a.x1 - 1 finds nothing. The face must therefore be at least 8 pixels each way.
    rectfill(&b, a.x1 + 7, a.y1 + 7, a.x2, a.y2, c_click);
    // A soft highlight along the top and left edges, outside the clickable part.
    hline(b, a.x1, a.x2, a.y1, r_bronze[11]);
    vline(b, a.x1, a.y1, a.y2, r_bronze[11]);
    // The label, engraved: dark letters with a light edge below them.
    int ty = a.y1 + (a.y2 - a.y1 + 1 - f.h) / 2 + 1;
    int cx = (a.x1 + a.x2 + 1) / 2;
    text_centre(b, f, label, cx, ty, r_brown[1], r_bronze[12]);
    // Where the letters cover all the clickable colour an 8x8 probe inside the area would meet, one
    // pixel of it comes back, a letter's light edge rather than its ink: a click lands anywhere on
    // the face whatever the word.
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) {
            // Pixels restored for earlier positions count here, so one can serve many probes.
            if (klik_pod(&b, x, y)) continue;
            const int x1 = std::max(x, a.x1 + 7), y1 = std::max(y, a.y1 + 7);
            const int x2 = std::min(x + sonda - 1, a.x2), y2 = std::min(y + sonda - 1, a.y2);
            int px = x1, py = y1;
            for (int yy = y1; yy <= y2; ++yy)
                for (int xx = x1; xx <= x2; ++xx)
                    if (getpixel(&b, xx, yy) == r_bronze[12]) px = xx, py = yy;
            putpixel(&b, px, py, c_click);
        }
}

void ornament_frame(BITMAP& b, const Obdelnik& a, int w)
{
    int x1 = a.x1 - w, y1 = a.y1 - w, x2 = a.x2 + w, y2 = a.y2 + w;
    // Bands from the outside in, light to dark, so the frame stands out of the wall.
    for (int i = 0; i < w; ++i) {
        // For w = 6 the four inner bands take gold entries 14, 11, 8 and 4. The max avoids a zero
        // divisor at w = 3.
        int c = (i == 0 || i == w - 1) ? c_outline : r_gold[14 - (i - 1) * 10 / std::max(1, w - 3)];
        rect(b, x1 + i, y1 + i, x2 - i, y2 - i, c);
    }
    // A bead line along the middle band.
    if (w >= 5) {
        int m = w / 2;
        for (int x = x1 + m + 3; x <= x2 - m - 3; x += 4) {
            putpixel(&b, x, y1 + m, r_gold[15]);
            putpixel(&b, x, y2 - m, r_gold[15]);
        }
        for (int y = y1 + m + 3; y <= y2 - m - 3; y += 4) {
            putpixel(&b, x1 + m, y, r_gold[15]);
            putpixel(&b, x2 - m, y, r_gold[15]);
        }
    }
    // The corner rosettes are wider than the frame, so passing a keeps them out of the panel.
    for (int cy : {y1 + w / 2, y2 - w / 2})
        for (int cx : {x1 + w / 2, x2 - w / 2}) rosette(b, cx, cy, w + 2, a);
}

void rosette(BITMAP& b, int cx, int cy, int r, const Obdelnik& keep_clear)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            int x = cx + dx, y = cy + dy;
            // Distance in steps along the axes makes a diamond. For r = 8 the outline is at 8,
            // dark gold at 7, lighter gold at 5 and 6, red at 2 to 4 and a bright centre.
            int d = std::abs(dx) + std::abs(dy);
            if (d > r || keep_clear.obsahuje(x, y)) continue;
            int c = d == r ? c_outline : d >= r - 1 ? r_gold[6] : d >= r - 3 ? r_gold[12] : r_red[9];
            if (d <= 1) c = r_gold[15];
            putpixel(&b, x, y, c);
        }
}

void drop_shadow(BITMAP& b, const Obdelnik& outer, int d)
{
    // Only the part of the shifted rectangle outside the original is darkened, a strip d wide on
    // the right and bottom. It works on the pixels present, so a second call darkens them again.
    for (int y = outer.y1 + d; y <= outer.y2 + d; ++y)
        for (int x = outer.x1 + d; x <= outer.x2 + d; ++x)
            if (!outer.obsahuje(x, y) && x < b.w && y < b.h) putpixel(&b, x, y, darker(getpixel(&b, x, y), 6));
}
